#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages pohybovnik_<version>_<arch>.deb and its video module's
# pohybovnik-video_<version>_<arch>.deb from a Release build of the program alone
# (build-package/, or POHYBOVNIK_PACKAGE_BUILD_DIR), checks them with lintian, puts them into
# the folder given (default: the current one) and prints their paths.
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
[ ${#debs[@]} -eq 2 ] || {
    echo "package.sh: cpack made ${#debs[@]} packages, not two" >&2
    exit 1
}
lintian --fail-on error,warning "${debs[@]}"
mkdir -p "$OUT"
for deb in "${debs[@]}"; do
    mv "$deb" "$OUT/"
    echo "$OUT/$(basename "$deb")"
done
