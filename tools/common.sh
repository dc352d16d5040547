# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by ./run and ./test: installs what is missing and builds. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${POHYBOVNIK_BUILD_DIR:-$ROOT/build}

# What building and running the program needs (./run), and what ./test adds for the tests,
# benchmarks, fuzz targets and the checks of the desktop files and the Debian package.
RUN_PACKAGES=(
    cmake make ninja-build g++
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
    # lupdate and lrelease, which build the English translation into the program.
    qt6-tools-dev qt6-l10n-tools
    # DejaVu has the superscript digits and minus of a number too wide for its place (4,85·10⁸),
    # which Liberation lacks.
    fonts-liberation fonts-liberation2 fonts-dejavu-core
    pkg-config libavcodec-dev libavformat-dev libswscale-dev libavutil-dev
)
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    desktop-file-utils appstream shared-mime-info
    clang-14 libclang-rt-14-dev clang-tidy-14 clang-format-14 lld-14
    # Only the tests use it: ffprobe and ffmpeg read the exported videos back.
    ffmpeg
    # pdftoppm rasterises the saved and printed PDF pages.
    poppler-utils
    lintian reuse dpkg-dev file
    # The window read as a screen reader reads it: AT-SPI in a D-Bus session and an X server
    # of the test's own.
    at-spi2-core python3-pyatspi dbus xvfb
)
# A build of the program alone, which RUN_PACKAGES suffice for.
PROGRAM_ONLY=(-DPOHYBOVNIK_TESTS=OFF -DPOHYBOVNIK_BENCH=OFF)

# ensure_packages run|test [PACKAGE...]: installs what is missing of ./run's packages, or of
# ./test's (which build the program too), and of any named.
ensure_packages() {
    local wanted=("${RUN_PACKAGES[@]}")
    case $1 in
    run) ;;
    test) wanted+=("${TEST_PACKAGES[@]}") ;;
    *)
        echo "ensure_packages: run or test, not '$1'" >&2
        return 2
        ;;
    esac
    shift
    wanted+=("$@")
    local missing=() p
    for p in "${wanted[@]}"; do
        if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# build [FOLDER [CMAKE_OPTION...]]: the Release build in $BUILD_DIR, or another folder
# configured with options of its own (given again each time, so a changed option holds).
# BUILD_JOBS sets how many files are compiled at once (default: nproc).
build() {
    local dir=${1:-$BUILD_DIR}
    [ $# -eq 0 ] || shift
    configure "$dir" "$@"
    cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}" -- --quiet
}

# configure FOLDER [CMAKE_OPTION...]: a Release build for Ninja, which schedules the whole tree
# at once where make waits at the end of every folder. A folder configured for make starts
# afresh; one configured already is left as it is unless options are given.
configure() {
    local dir=$1
    shift
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
        rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    fi
    if [ ! -f "$dir/CMakeCache.txt" ] || [ $# -gt 0 ]; then
        cmake -G Ninja -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    fi
}
