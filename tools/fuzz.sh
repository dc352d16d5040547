#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang 14 and runs each one on its corpus in fuzz/corpus
# for a bounded time: tools/fuzz.sh [seconds per target, default 20]. Fails when any target
# finds a crash, a broken invariant or a slow input. New inputs go to a temporary folder, so
# the committed corpus stays as it is; a failing input is kept in the build folder.
source "$(dirname "$0")/common.sh"

SECONDS_EACH=${1:-20}
if ! [[ $SECONDS_EACH =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds per target]" >&2
    exit 2
fi
FUZZ_BUILD_DIR=${POHYBOVNIK_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
TARGETS=(fuzz_numbers fuzz_equation_file fuzz_motion fuzz_expression)
# Per target: the longest input worth trying and the dictionary, if any.
declare -A MAX_LEN=([fuzz_numbers]=1024 [fuzz_equation_file]=8192 [fuzz_motion]=512
    [fuzz_expression]=1100)
declare -A DICT=([fuzz_numbers]=numbers.dict [fuzz_equation_file]=equation_file.dict
    [fuzz_expression]=expression.dict)
# Seconds one input may take; the slowest target needs a few milliseconds.
INPUT_TIMEOUT=5

ensure_packages test
if ! command -v clang++-14 >/dev/null; then
    echo "fuzz: clang++-14 is missing; install clang-14 and libclang-rt-14-dev" >&2
    exit 1
fi

# A folder that has the targets already (./test's sanitizer build) is built as it is.
if grep -qsx 'POHYBOVNIK_FUZZ:BOOL=ON' "$FUZZ_BUILD_DIR/CMakeCache.txt"; then
    configure "$FUZZ_BUILD_DIR"
else
    CC=clang-14 CXX=clang++-14 configure "$FUZZ_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPOHYBOVNIK_FUZZ=ON -DPOHYBOVNIK_TESTS=OFF -DPOHYBOVNIK_BENCH=OFF
fi
cmake --build "$FUZZ_BUILD_DIR" --parallel "$(nproc)" --target "${TARGETS[@]}" -- --quiet

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
ARTIFACTS="$FUZZ_BUILD_DIR/fuzz-artifacts"
mkdir -p "$ARTIFACTS"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

pids=()
for t in "${TARGETS[@]}"; do
    mkdir -p "$WORK/$t"
    args=(-max_total_time="$SECONDS_EACH" -timeout="$INPUT_TIMEOUT" -max_len="${MAX_LEN[$t]}"
        -artifact_prefix="$ARTIFACTS/$t-")
    if [ -n "${DICT[$t]:-}" ]; then args+=(-dict="$ROOT/fuzz/${DICT[$t]}"); fi
    # libFuzzer writes new inputs into the first folder only.
    "$FUZZ_BUILD_DIR/fuzz/$t" "${args[@]}" "$WORK/$t" "$ROOT/fuzz/corpus/$t" \
        >"$WORK/$t.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!TARGETS[@]}"; do
    t=${TARGETS[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz: $t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$WORK/$t.log" || echo done)"
    else
        status=1
        echo "fuzz: $t FAILED; the input is kept in $ARTIFACTS" >&2
        tail -n 60 "$WORK/$t.log" >&2
    fi
done
exit $status
