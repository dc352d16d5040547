#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy with the checks of .clang-tidy over the project's own sources and fails on
# any finding.
#
#   tools/tidy.sh               model/, view/, graphs/, numbers/, files/, painter/, pictures/,
#                               media/, window/ and app/
#   tools/tidy.sh --all         those and tests/, bench/
#   tools/tidy.sh PATH...       only these folders or files
#
# Uses its own clang build folder (POHYBOVNIK_TIDY_DIR, default build-tidy/): clang-tidy
# reads the compile commands from there, and the g++-only options of the usual build would
# only confuse it. TIDY_JOBS sets how many files are checked at once (default: nproc).
source "$(dirname "$0")/common.sh"
ensure_packages test jq

TIDY_DIR=${POHYBOVNIK_TIDY_DIR:-$ROOT/build-tidy}
JOBS=${TIDY_JOBS:-$(nproc)}
OWN='model|view|graphs|numbers|files|painter|pictures|media|window|app|tests|bench'

scope=()
for arg in "$@"; do
    case "$arg" in
    --all) scope+=(model view graphs numbers files painter pictures media window app tests bench) ;;
    -h | --help)
        sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    -*)
        echo "tidy.sh: unknown option $arg" >&2
        exit 2
        ;;
    *)
        arg=$(realpath -m "$arg")
        scope+=("${arg#"$ROOT"/}")
        ;;
    esac
done
[ ${#scope[@]} -gt 0 ] || scope=(model view graphs numbers files painter pictures media window app)

# Each source compiled on its own, not eight to a unit, so that each has its own command.
if [ ! -f "$TIDY_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$TIDY_DIR" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON \
        -DCMAKE_UNITY_BUILD=OFF >/dev/null
elif [ ! -f "$TIDY_DIR/compile_commands.json" ] ||
    ! grep -q '^CMAKE_GLOBAL_AUTOGEN_TARGET:BOOL=ON' "$TIDY_DIR/CMakeCache.txt" ||
    ! grep -q '^CMAKE_UNITY_BUILD:BOOL=OFF' "$TIDY_DIR/CMakeCache.txt"; then
    cmake -S "$ROOT" -B "$TIDY_DIR" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON -DCMAKE_UNITY_BUILD=OFF >/dev/null
fi
# The window's sources include the headers uic makes from form1.ui.
cmake --build "$TIDY_DIR" --target autogen --parallel "$JOBS" -- --no-print-directory >/dev/null

# One command per source, without the generated ones (moc, uic, rcc live in the build folder);
# of any file built twice, the build without the sanitizer.
pattern="^$ROOT/($(
    IFS='|'
    echo "${scope[*]}"
))(/|$)"
DB="$TIDY_DIR/tidy-db"
mkdir -p "$DB"
jq --arg own "^$ROOT/($OWN)/" --arg scope "$pattern" '
    [.[] | select(.file | test($own)) | select(.file | test($scope))]
    | group_by(.file) | map(min_by(.command // "" | test("-fsanitize")))' \
    "$TIDY_DIR/compile_commands.json" >"$DB/compile_commands.json"
mapfile -t files < <(jq -r '.[].file' "$DB/compile_commands.json")
if [ ${#files[@]} -eq 0 ]; then
    echo "tidy.sh: no sources under ${scope[*]}" >&2
    exit 2
fi

LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT
export DB LOGS HEADERS="^$ROOT/($OWN)/"
tidy_one() {
    local log
    log="$LOGS/$(echo "$1" | tr / _).log"
    clang-tidy-14 -p "$DB" --quiet --header-filter="$HEADERS" "$1" >"$log" 2>&1 ||
        echo "$1" >>"$LOGS/failed"
}
export -f tidy_one

start=$SECONDS
# The large window tests first, so the last few files do not run alone.
printf '%s\n' "${files[@]}" | awk '{ print (/\/tests\/window\// ? 0 : 1) "\t" $0 }' |
    sort -s -k1,1n | cut -f2- | xargs -d '\n' -P "$JOBS" -n 1 \
    bash -c 'tidy_one "$1"' _

# A header's findings come once per file that includes it: each is shown once, with its notes.
report=$(awk '
    FNR == 1 { show = 0 }
    { gsub(/\/[^\/.][^\/]*\/\.\.\//, "/") } # view/../model/x.h is model/x.h
    /^[^ ].*:[0-9]+:[0-9]+: (warning|error): / { show = !seen[$0]++; if (show) count++ }
    /^[0-9]+ (warning|error)s? generated\.$/ { show = 0; next }
    show { print }
    END { print count + 0 > "/dev/stderr" }' "$LOGS"/*.log 2>"$LOGS/count")
count=$(cat "$LOGS/count")
[ -n "$report" ] && echo "$report"

echo "tidy.sh: ${#files[@]} files in $((SECONDS - start)) s, $count findings" >&2
if [ -f "$LOGS/failed" ]; then
    echo "tidy.sh: clang-tidy failed on:" >&2
    sed 's/^/  /' "$LOGS/failed" >&2
    while read -r f; do
        cat "$LOGS/$(echo "$f" | tr / _).log" >&2
    done <"$LOGS/failed"
    exit 1
fi
[ "$count" -eq 0 ]
