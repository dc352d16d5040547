#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages with apt into a fresh Debian 12 root (debootstrap) that has a
# desktop's menu, file-type, icon and manual databases, as a school computer would: every
# dependency must come from Debian, the system's triggers must register the menu entry, the
# file type and the icon, the program must run without FFmpeg until the video package comes,
# and removing the packages must take it all away again. Needs root and the network, and a
# few minutes; ./test checks the packages offline instead (tests/install/check_package.sh).
#   tools/fresh-install.sh POHYBOVNIK.deb POHYBOVNIK-VIDEO.deb
source "$(dirname "$0")/common.sh"
if [ $# -ne 2 ] || [ ! -f "$1" ] || [ ! -f "$2" ]; then
    echo "usage: $0 pohybovnik_VERSION_ARCH.deb pohybovnik-video_VERSION_ARCH.deb" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-install.sh: needs root for debootstrap and chroot" >&2
    exit 1
fi
deb=$(realpath "$1")
video_deb=$(realpath "$2")
ensure_packages run debootstrap

root=$(mktemp -d /tmp/pohybovnik-root.XXXXXX)
log=$root.log
cleanup() {
    if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
    rm -rf "$root"
}
trap cleanup EXIT

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        LC_ALL=C.UTF-8 "$@"
}
failures=0
fail() {
    echo "fresh-install.sh: $*" >&2
    failures=$((failures + 1))
}

echo "debootstrap into $root (log: $log)"
debootstrap --variant=minbase bookworm "$root" "${POHYBOVNIK_MIRROR:-http://deb.debian.org/debian}" \
    >"$log" 2>&1
mount -t proc proc "$root/proc"
cp "$deb" "$video_deb" "$root/tmp/"
in_root apt-get update -qq >>"$log" 2>&1
in_root apt-get install -y -q --no-install-recommends desktop-file-utils shared-mime-info \
    hicolor-icon-theme gtk-update-icon-cache man-db >>"$log" 2>&1

echo "apt install ./$(basename "$deb")"
in_root apt-get install -y -q "/tmp/$(basename "$deb")" >"$root.install" 2>&1 ||
    { cat "$root.install" >&2; exit 1; }
cat "$root.install" >>"$log"
for trigger in desktop-file-utils shared-mime-info hicolor-icon-theme man-db; do
    grep -q "^Processing triggers for $trigger " "$root.install" ||
        fail "installing did not trigger $trigger"
done
rm -f "$root.install"

grep -q '^application/x-pohybovnik-equations=cz.pohybovnik.Pohybovnik.desktop;' \
    "$root/usr/share/applications/mimeinfo.cache" || fail "the menu entry does not open .pohyb files"
grep -q ':application/x-pohybovnik-equations:\*\.pohyb$' "$root/usr/share/mime/globs2" ||
    fail "the MIME database does not know *.pohyb"
grep -q 'cz.pohybovnik.Pohybovnik' "$root/usr/share/icons/hicolor/icon-theme.cache" ||
    fail "the icon cache lacks the icon"
in_root man -w pohybovnik >/dev/null || fail "man does not find pohybovnik(1)"
in_root man -w -L cs pohybovnik | grep -q '/cs/' || fail "man does not find the Czech page"

in_root pohybovnik --csv /tmp/motion.csv || fail "pohybovnik --csv failed"
[ "$(wc -l <"$root/tmp/motion.csv")" -eq 402 ] || fail "the CSV table is not 402 lines"
# The window stays open until the time runs out: Qt found its platform plugin.
status=0
mkdir -m 700 "$root/tmp/runtime"
in_root env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime timeout 10 pohybovnik ||
    status=$?
[ "$status" -eq 124 ] || fail "the window did not stay open (status $status)"

# Without the video package there is no FFmpeg, and a video is refused with its name.
in_root dpkg-query -W -f '${Package}\n' | grep -E '^(libav|libsw)' &&
    fail "the program's package brought FFmpeg"
in_root pohybovnik --video /tmp/motion.gif --size 64x48 >"$root/video.out" 2>&1 &&
    fail "pohybovnik --video wrote a video without pohybovnik-video"
grep -q pohybovnik-video "$root/video.out" ||
    fail "without pohybovnik-video, --video said: $(cat "$root/video.out")"

echo "apt install ./$(basename "$video_deb")"
in_root apt-get install -y -q "/tmp/$(basename "$video_deb")" >>"$log" 2>&1 ||
    fail "pohybovnik-video did not install"
in_root pohybovnik --video /tmp/motion.gif --size 64x48 >"$root/video.out" 2>&1 ||
    fail "pohybovnik --video failed: $(cat "$root/video.out")"
[ "$(head -c 6 "$root/tmp/motion.gif")" = GIF89a ] || fail "pohybovnik --video wrote no GIF"

in_root apt-get purge -y -q pohybovnik pohybovnik-video >>"$log" 2>&1
grep -qs pohybovnik "$root/usr/share/applications/mimeinfo.cache" "$root/usr/share/mime/globs2" &&
    fail "the menu entry or the file type outlived the package"

[ "$failures" -eq 0 ] || exit 1
rm -f "$log"
echo "fresh-install.sh: $(basename "$deb") and $(basename "$video_deb") install, register, run" \
    "and go away cleanly"
