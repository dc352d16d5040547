#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG sizes of the icon from its SVG; run after changing the SVG and commit
# the PNGs with it. The build does not need an SVG renderer this way, nor does the program
# at run time (Qt reads SVG icons only through an extra plugin).
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
if ! command -v rsvg-convert >/dev/null; then
    echo "render-icons.sh: rsvg-convert is missing; install librsvg2-bin" >&2
    exit 1
fi
svg=scalable/apps/cz.pohybovnik.Pohybovnik.svg
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/apps/cz.pohybovnik.Pohybovnik.png"
done
