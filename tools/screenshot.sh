#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes docs/screenshot.png for the README: builds if needed, opens the window on a virtual
# screen, switches on a few vectors and the osculating circle, moves the time cursor a little
# and saves the window's inner area.
source "$(dirname "$0")/common.sh"
ensure_packages run
# Only the program: the picture does not wait for the tests to build.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    configure "$BUILD_DIR" "${PROGRAM_ONLY[@]}"
else
    configure "$BUILD_DIR"
fi
cmake --build "$BUILD_DIR" --target pohybovnik --parallel "$(nproc)" -- --quiet

# Only this script needs them.
ensure_packages run xvfb xauth xdotool imagemagick

OUT=${1:-$ROOT/docs/screenshot.png}
mkdir -p "$(dirname "$OUT")"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# Runs on the virtual screen. Without a window manager the window's inner area sits where
# the program puts it, so places are the window's own twips (15 to a pixel) plus its corner.
shoot() {
    local exe=$1 out=$2
    local left=79 top=95 width=813 height=546
    "$exe" &
    local pid=$!
    # shellcheck disable=SC2064
    trap "kill $pid 2>/dev/null" EXIT
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Pohybovnik$' | head -n 1)
    sleep 1
    # The clicks below hit their controls only in the window's usual place and size.
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')
    case "$geometry" in
    *"Position: $left,$top "*"Geometry: ${width}x${height}"*) ;;
    *)
        echo "screenshot.sh: the window is not at ${left},${top} with ${width}x${height}: $geometry" >&2
        return 1
        ;;
    esac

    click() { # x y in screen pixels
        xdotool mousemove "$1" "$2" click 1
        sleep 0.3
    }
    # A check box of frame "Zobrazit" (at 4500, 60) by its place in the frame; the click
    # lands on the box itself.
    check() {
        click $((left + (4500 + $1) / 15 + 6)) $((top + (60 + $2) / 15 + 6))
    }
    check 120 480  # v
    check 120 720  # a
    check 960 240  # tau
    check 960 1200 # Oskulační kružnice

    # The time cursor (1260, 7800, 3495 x 255): clicks in its track step it forward.
    local track_x=$((left + (1260 + 3495) / 15 - 40)) track_y=$((top + (7800 + 255 / 2) / 15))
    for _ in 1 2 3 4; do
        click "$track_x" "$track_y"
    done
    # Off the window, so that no control shows the pointer's hover.
    xdotool mousemove 0 0
    sleep 0.5

    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$out"
}
# xvfb-run is a POSIX shell script, which drops exported functions: the function goes as text.
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "$(declare -f shoot)"'; shoot "$@"' shoot "$BUILD_DIR/app/pohybovnik" "$OUT"
echo "wrote $OUT"
