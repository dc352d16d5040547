#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the copyright and licence lines at the top of every file git tracks (or the files
# named) that can carry a comment and has no SPDX-License-Identifier near its top yet, in
# that file's comment syntax. Files that cannot carry one (images, fuzz inputs, Qt Designer
# forms, Debian's changelog and copyright) are covered by .reuse/dep5 and left alone, as are
# the licence texts. Running it again changes nothing.
# Usage: tools/add-spdx.sh [FILE...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
# Paths from the top of the tree, which the rules below are written for.
files=()
for file in "$@"; do
    files+=("$(realpath -m --relative-to="$ROOT" "$file")")
done
cd "$ROOT"
[ $# -gt 0 ] || mapfile -t files < <(git ls-files)

# The tags apart from their values, so that reuse does not take these lines for this
# script's own header.
COPYRIGHT_TAG=SPDX-FileCopyrightText
LICENSE_TAG=SPDX-License-Identifier
COPYRIGHT="$COPYRIGHT_TAG: 2026 Pohybovnik developers"
LICENSE="$LICENSE_TAG: GPL-3.0-or-later"

# The comment syntax of a file: "//", "#", "xml" (<!-- -->), "roff" (.\"), or nothing for a
# file that keeps no header.
style_of() {
    local file=$1
    case $file in
    LICENSES/* | .reuse/* | fuzz/corpus/* | data/debian/* | *.png | *.svg | *.ui) return ;;
    *.cpp | *.h | *.cc | *.hpp) echo "//" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.dict | *.desktop | *.toml | *.yml | \
        *.yaml | *.py | .gitignore | */.gitignore | .clang-format | .clang-tidy) echo "#" ;;
    *.xml | *.md) echo xml ;;
    *.1 | *.1.in) echo roff ;;
    *) if [ "$(head -c 2 "$file")" = "#!" ]; then echo "#"; fi ;;
    esac
}

# How many first lines must stay first: a shebang, an XML declaration, roff's preprocessor
# line or an Emacs coding line.
kept_lines() {
    local file=$1 first
    first=$(head -n 1 "$file")
    case $first in
    '#!'* | '<?xml'* | "'\\\""* | '.\" -*-'*) echo 1 ;;
    *) echo 0 ;;
    esac
}

header_of() {
    case $1 in
    xml) printf '<!-- %s -->\n<!-- %s -->\n' "$COPYRIGHT" "$LICENSE" ;;
    roff) printf '.\\" %s\n.\\" %s\n' "$COPYRIGHT" "$LICENSE" ;;
    *) printf '%s %s\n%s %s\n' "$1" "$COPYRIGHT" "$1" "$LICENSE" ;;
    esac
}

add_header() {
    local file=$1 style=$2 kept rest
    kept=$(kept_lines "$file")
    rest=$(sed -n "$((kept + 1))p" "$file")
    {
        head -n "$kept" "$file"
        header_of "$style"
        # A blank line parts the header from what follows; in a manual page it would
        # show as one.
        if [ "$style" != roff ] && [ -n "$rest" ]; then echo; fi
        tail -n +$((kept + 1)) "$file"
    } >"$file.spdx"
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
}

changed=0
for file in "${files[@]}"; do
    if [ ! -f "$file" ] || [ -L "$file" ]; then continue; fi
    style=$(style_of "$file")
    [ -n "$style" ] || continue
    head -n 5 "$file" | grep "$LICENSE_TAG:" >/dev/null && continue
    add_header "$file" "$style"
    echo "$file"
    changed=$((changed + 1))
done
echo "add-spdx.sh: $changed files given a header" >&2
