#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the Debian package as a school computer would meet it: apt must be able to install
# it with its dependencies, every library the program and its video module link must come
# from a package it depends on, its manual pages must name every option --help shows, and
# the program unpacked from it into a scratch root must write the CSV table and a video
# without a display.
# Usage: check_package.sh PACKAGE.deb VERSION SCRATCH_FOLDER
set -euo pipefail

deb=$(realpath "$1")
version=$2
work=$3
root=$work/root
failures=0
fail() {
    echo "check_package: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "the package is version $(dpkg-deb -f "$deb" Version), the project $version"

# What `apt install ./pohybovnik_….deb` would do here, without doing it: the dependencies
# must exist under these names and versions.
if ! simulation=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1); then
    fail "apt cannot install the package: $simulation"
fi

dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/pohybovnik
[ -x "$program" ] || { fail "no executable usr/bin/pohybovnik"; exit 1; }

# The newest changelog entry is this version's.
changelog=$root/usr/share/doc/pohybovnik/changelog.gz
if [ -f "$changelog" ]; then
    newest=$(zcat "$changelog" | sed -n '1s/^pohybovnik (\([^)]*\)).*/\1/p')
    [ "$newest" = "$version" ] ||
        fail "data/debian/changelog starts with version '$newest', not $version"
else
    fail "no usr/share/doc/pohybovnik/changelog.gz"
fi

# Each library the program asks for by name must be brought by a package in Depends.
# dpkg knows a library by the path its package ships, with or without the /usr that the
# merged /usr adds or drops.
owner_of() {
    local path=$1 other
    case $path in
    /usr/*) other=${path#/usr} ;;
    *) other=/usr$path ;;
    esac
    { dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$other" 2>/dev/null || true; } |
        head -n 1 | cut -d: -f1
}
depends=" $(dpkg-deb -f "$deb" Depends | sed -E 's/\([^)]*\)//g; s/[,|]/ /g') "
# The video writer's module, with FFmpeg, is opened from beside the program at its first
# video; the program itself must not ask for FFmpeg.
module=$(find "$root/usr/lib" -name pohybovnik-video.so -print -quit)
[ -n "$module" ] || fail "no video module pohybovnik-video.so under usr/lib"
if readelf -d "$program" | grep -q 'NEEDED.*\[libav'; then
    fail "the program links FFmpeg, which it should open only with the video module"
fi
for binary in "$program" $module; do
    libraries=$(ldd "$binary")
    while read -r soname; do
        # ldd names the dynamic loader by its path alone, without "=>" (thread-local storage, as
        # std::call_once uses, makes the program ask for it by name).
        path=$(awk -v lib="$soname" '$1 == lib && $2 == "=>" { print $3 }
            $2 != "=>" && substr($1, length($1) - length(lib)) == "/" lib { print $1 }' <<<"$libraries")
        if [ -z "$path" ] || [ "$path" = "not" ]; then
            fail "$soname, which ${binary#"$root"} needs, is not on this system"
            continue
        fi
        owner=$(owner_of "$path")
        if [ -z "$owner" ] || [[ $depends != *" $owner "* ]]; then
            fail "$soname comes from '${owner:-no package}', which Depends does not name:$depends"
        fi
    done < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done

# Without a display, as on a server or in a terminal over ssh.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout 60 "$program" "$@"
}

if ! run --csv "$work/motion.csv" >"$work/csv.out" 2>&1; then
    fail "pohybovnik --csv failed: $(cat "$work/csv.out")"
else
    header=$(head -n 1 "$work/motion.csv")
    [ "$header" = "t (s),x (m),y (m),z (m),v_x (m/s),v_y (m/s),v_z (m/s),v (m/s),a_x (m/s^2),a_y (m/s^2),a_z (m/s^2),a (m/s^2),a_t (m/s^2),a_n (m/s^2),rho (m)" ] ||
        fail "the CSV table starts '$header'"
    rows=$(wc -l <"$work/motion.csv")
    [ "$rows" -eq 402 ] || fail "the CSV table has $rows lines, not a header and 401 samples"
fi

# A short GIF through the installed module.
if ! run --video "$work/motion.gif" --what graphs --size 64x48 >"$work/video.out" 2>&1; then
    fail "pohybovnik --video failed: $(cat "$work/video.out")"
elif [ "$(head -c 6 "$work/motion.gif")" != GIF89a ]; then
    fail "pohybovnik --video wrote no GIF"
fi

run --version >"$work/version.out" 2>&1 ||
    fail "pohybovnik --version failed: $(cat "$work/version.out")"
[ "$(cat "$work/version.out")" = "pohybovnik $version" ] ||
    fail "pohybovnik --version says '$(cat "$work/version.out")', not 'pohybovnik $version'"

# Every option the usage names must have its place in both manual pages.
run --help >"$work/help.out" 2>&1 || fail "pohybovnik --help failed: $(cat "$work/help.out")"
mapfile -t options < <(tr '[]|' '   ' <"$work/help.out" | tr -s ' \t' '\n' |
    grep -xE -- '--?[a-z][a-z-]*|--' | sort -u)
[ ${#options[@]} -gt 0 ] || fail "pohybovnik --help names no option"
for page in usr/share/man/man1/pohybovnik.1.gz usr/share/man/cs/man1/pohybovnik.1.gz; do
    if [ ! -f "$root/$page" ]; then
        fail "no manual page $page"
        continue
    fi
    text=$(zcat "$root/$page" | sed 's/\\-/-/g')
    for option in "${options[@]}"; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text" || fail "$page does not describe $option"
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "check_package: $(basename "$deb") installs, links only what it depends on and runs from $root"
