#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a text of the sources has no English: lupdate reads the sources into a copy of
# the kept .ts, which then lists every text that is new or changed as unfinished.
# Usage: check_translations.sh LUPDATE TS_FILE SOURCE_LIST [LUPDATE_OPTION...]
set -euo pipefail
lupdate=$1
ts=$2
sources=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" "$@" "@$sources" -ts "$work/check.ts" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log" >&2
    exit 1
}

# lupdate writes each message as <source> on one line and <translation> on the next.
untranslated=$(grep -B1 -E '<translation( type="unfinished")?( ?/>|>\s*</translation>)|type="unfinished"' \
    "$work/check.ts" | sed -n 's/^ *<source>\(.*\)<\/source>$/\1/p' || true)
if [ -n "$untranslated" ]; then
    echo "Texts without their English in $(basename "$ts"); run the update_translations target and translate them there:" >&2
    printf '  %s\n' "$untranslated" >&2
    exit 1
fi
if ! cmp -s "$ts" "$work/check.ts"; then
    echo "$(basename "$ts") is not as lupdate leaves it; run the update_translations target:" >&2
    diff -u "$ts" "$work/check.ts" >&2 || true
    exit 1
fi
echo "Every text has its English."
