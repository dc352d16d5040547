#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package pohybovnik_<version>_<arch>.deb from a Release build of the
# program alone (build-package/, or POHYBOVNIK_PACKAGE_BUILD_DIR), checks it with lintian
# and puts it into the folder given (default: the current one).
#   tools/package.sh [FOLDER]
source "$(dirname "$0")/common.sh"
OUT=$(realpath -m "${1:-.}")
PACKAGE_BUILD_DIR=${POHYBOVNIK_PACKAGE_BUILD_DIR:-$ROOT/build-package}

ensure_packages run dpkg-dev file lintian
build "$PACKAGE_BUILD_DIR" "${PROGRAM_ONLY[@]}"

staging=$PACKAGE_BUILD_DIR/package
rm -rf "$staging"
(cd "$PACKAGE_BUILD_DIR" && cpack -G DEB -B "$staging" >/dev/null)
shopt -s nullglob
debs=("$staging"/*.deb)
[ ${#debs[@]} -eq 1 ] || {
    echo "package.sh: cpack made ${#debs[@]} packages, not one" >&2
    exit 1
}
lintian --fail-on error,warning "${debs[0]}"
mkdir -p "$OUT"
mv "${debs[0]}" "$OUT/"
echo "$OUT/$(basename "${debs[0]}")"
