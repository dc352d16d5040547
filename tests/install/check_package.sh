#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the two Debian packages as a school computer would meet them: apt must be able to
# install them with their dependencies, the program's package must not bring FFmpeg, every
# library the program and its video module link must come from a package its own package
# depends on, the manual pages must render cleanly and describe exactly the options --help
# shows, and the program unpacked into a scratch root must write the CSV table without the
# video package, say that a video needs it, and write a video once it is there.
# Usage: check_package.sh POHYBOVNIK.deb POHYBOVNIK-VIDEO.deb VERSION
set -euo pipefail

deb=$(realpath "$1")
video_deb=$(realpath "$2")
version=$3
# Outside any build tree: a program there would take its build's video module.
work=$(mktemp -d /tmp/pohybovnik-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() {
    echo "check_package: $*" >&2
    failures=$((failures + 1))
}

for package in "$deb" "$video_deb"; do
    [ "$(dpkg-deb -f "$package" Version)" = "$version" ] ||
        fail "$(basename "$package") is version $(dpkg-deb -f "$package" Version), the project $version"
done
[ "$(dpkg-deb -f "$deb" Package)" = pohybovnik ] || fail "$(basename "$deb") is not pohybovnik"
[ "$(dpkg-deb -f "$video_deb" Package)" = pohybovnik-video ] ||
    fail "$(basename "$video_deb") is not pohybovnik-video"

# What `apt install ./pohybovnik_….deb ./pohybovnik-video_….deb` would do here, without doing
# it: the dependencies must exist under these names and versions.
if ! simulation=$(apt-get install --simulate --no-install-recommends "$deb" "$video_deb" 2>&1); then
    fail "apt cannot install the packages: $simulation"
fi

# The packages a field of a package names (Depends, Recommends), each between spaces.
names_in() {
    echo " $(dpkg-deb -f "$1" "$2" | sed -E 's/\([^)]*\)//g; s/[,|]/ /g') "
}
depends=$(names_in "$deb" Depends)
video_depends=$(names_in "$video_deb" Depends)
[[ $depends == *" pohybovnik-video "* ]] && fail "pohybovnik depends on pohybovnik-video"
[[ $(names_in "$deb" Recommends) == *" pohybovnik-video "* ]] ||
    fail "pohybovnik does not recommend pohybovnik-video"
[[ $(dpkg-deb -f "$video_deb" Depends) == *"pohybovnik (= $version)"* ]] ||
    fail "pohybovnik-video does not depend on pohybovnik (= $version): $(dpkg-deb -f "$video_deb" Depends)"
# Nothing the program's package pulls in, however far down, is FFmpeg.
# shellcheck disable=SC2086 # one package name a word
ffmpeg=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $depends 2>/dev/null |
    grep -E '^lib(av(codec|device|filter|format|util)|postproc|sw(resample|scale))[0-9]' |
    sort -u || true)
[ -z "$ffmpeg" ] || fail "pohybovnik pulls in FFmpeg: $(tr '\n' ' ' <<<"$ffmpeg")"

# The module in the video package alone, each package's copyright and changelog in its own
# folder.
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
video_files=$(dpkg-deb -c "$video_deb" | awk '{ print $6 }')
module_path=$(grep '/pohybovnik-video\.so$' <<<"$video_files" || true)
[ -n "$module_path" ] || fail "pohybovnik-video holds no pohybovnik-video.so"
libraries=$(grep '\.so$' <<<"$files" || true)
[ -z "$libraries" ] || fail "pohybovnik holds a library: $libraries"
others=$(grep -vE '/$|^\./usr/lib/.*\.so$|^\./usr/share/doc/pohybovnik-video/' <<<"$video_files" || true)
[ -z "$others" ] || fail "pohybovnik-video holds more than its module and doc folder: $others"
for package in "$deb" "$video_deb"; do
    name=$(dpkg-deb -f "$package" Package)
    doc=$work/doc/$name
    mkdir -p "$doc"
    dpkg-deb --fsys-tarfile "$package" | tar -x -C "$doc" --wildcards "./usr/share/doc/$name/*"
    doc=$doc/usr/share/doc/$name
    [ -f "$doc/copyright" ] || fail "$name has no usr/share/doc/$name/copyright"
    if [ -f "$doc/changelog.gz" ]; then
        newest=$(zcat "$doc/changelog.gz" | sed -n '1s/^pohybovnik (\([^)]*\)).*/\1/p')
        [ "$newest" = "$version" ] ||
            fail "data/debian/changelog starts with version '$newest', not $version"
    else
        fail "$name has no usr/share/doc/$name/changelog.gz"
    fi
done

# The program's package alone first.
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/pohybovnik
[ -x "$program" ] || { fail "no executable usr/bin/pohybovnik"; exit 1; }

# Each library a binary asks for by name must be brought by a package its own package
# depends on. dpkg knows a library by the path its package ships, with or without the /usr
# that the merged /usr adds or drops.
owner_of() {
    local path=$1 other
    case $path in
    /usr/*) other=${path#/usr} ;;
    *) other=/usr$path ;;
    esac
    { dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$other" 2>/dev/null || true; } |
        head -n 1 | cut -d: -f1
}
check_links() {
    local binary=$1 depends=$2 libraries soname path owner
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
            fail "$soname of ${binary#"$root"} comes from '${owner:-no package}', which Depends does not name:$depends"
        fi
    done < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
}
if readelf -d "$program" | grep 'NEEDED.*\[lib\(av\|sw\)'; then
    fail "the program links FFmpeg, which it should open only with the video module"
fi
check_links "$program" "$depends"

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

run --version >"$work/version.out" 2>&1 ||
    fail "pohybovnik --version failed: $(cat "$work/version.out")"
[ "$(cat "$work/version.out")" = "pohybovnik $version" ] ||
    fail "pohybovnik --version says '$(cat "$work/version.out")', not 'pohybovnik $version'"

# A video without the video package: refused in a sentence that names the package.
status=0
run --video "$work/motion.gif" --what graphs --size 64x48 >"$work/video.out" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -q 'pohybovnik-video' "$work/video.out"; then
    fail "without pohybovnik-video, --video ended with $status: $(cat "$work/video.out")"
fi
[ ! -e "$work/motion.gif" ] || fail "without pohybovnik-video, --video left $work/motion.gif"

# With it, a short GIF through the installed module.
dpkg-deb -x "$video_deb" "$root"
module=$root/${module_path#./}
if [ -f "$module" ]; then
    check_links "$module" "$video_depends"
fi
if ! run --video "$work/motion.gif" --what graphs --size 64x48 >"$work/video.out" 2>&1; then
    fail "pohybovnik --video failed: $(cat "$work/video.out")"
elif [ "$(head -c 6 "$work/motion.gif")" != GIF89a ]; then
    fail "pohybovnik --video wrote no GIF"
fi

# The manual pages against --help. Options: every one --help names has an entry under
# OPTIONS, and every entry there is one of them. Synopsis: one line for each form of the
# usage, with the same options in the same order.
run --help >"$work/help.out" 2>&1 || fail "pohybovnik --help failed: $(cat "$work/help.out")"
# The options among the words of standard input, in their order.
options_in() {
    tr '[]|,' '    ' | tr -s ' \t' '\n' | grep -xE -- '--?[a-z][a-z0-9-]*|--' || true
}
# One line for each form of a usage or synopsis: its options, separated by spaces.
forms() {
    awk '/^ *([[:alpha:]]+: +)?pohybovnik( |$)/ { if (form != "") print form; form = "" }
        { sub(/^ *([[:alpha:]]+: +)?pohybovnik/, ""); form = form " " $0 }
        END { if (form != "") print form }' |
        while read -r form; do
            echo "[$(options_in <<<"$form" | tr '\n' ' ')]"
        done | sort -u
}
# The lines of a section of the rendered page, by its heading in English or Czech.
section() {
    awk -v names="$1" 'BEGIN { split(names, wanted, "|"); for (n in wanted) want[wanted[n]] = 1 }
        /^[^ ]/ { inside = ($0 in want); next } inside' "$work/page.txt"
}
help_options=$(options_in <"$work/help.out" | sort -u)
[ -n "$help_options" ] || fail "pohybovnik --help names no option"
help_forms=$(sed '/^$/q' "$work/help.out" | forms)
for page in usr/share/man/man1/pohybovnik.1.gz usr/share/man/cs/man1/pohybovnik.1.gz; do
    if [ ! -f "$root/$page" ]; then
        fail "no manual page $page"
        continue
    fi
    warnings=$(zcat "$root/$page" | LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 -Tutf8 2>&1) ||
        fail "groff failed on $page: $warnings"
    [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
    if ! MANWIDTH=250 LC_ALL=C.UTF-8 man -l "$root/$page" >"$work/page.txt" 2>"$work/man.err" ||
        [ -s "$work/man.err" ]; then
        fail "man cannot render $page: $(cat "$work/man.err")"
        continue
    fi
    # Each entry's tag under OPTIONS is a line indented once, as .TP sets it.
    page_options=$(section 'OPTIONS|VOLBY' | grep -E '^ {7}-' | options_in | sort -u)
    [ "$page_options" = "$help_options" ] ||
        fail "$page: the options under OPTIONS differ from --help's (<: the page, >: --help):
$(diff <(echo "$page_options") <(echo "$help_options") | grep '^[<>]')"
    page_forms=$(section 'SYNOPSIS|POUŽITÍ' | forms)
    [ "$page_forms" = "$help_forms" ] ||
        fail "$page: the synopsis differs from the usage of --help (<: the page, >: --help):
$(diff <(echo "$page_forms") <(echo "$help_forms") | grep '^[<>]')"
done

[ "$failures" -eq 0 ] || exit 1
echo "check_package: $(basename "$deb") and $(basename "$video_deb") install, link only what" \
    "they depend on, and run"
