#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the fuzz_numbers libFuzzer target with clang in build-fuzz/ and runs it.
# Usage: fuzz/run.sh [seconds]   (default 60)
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALMERA_WERROR=ON
cmake --build "$build" --target fuzz_numbers

# New inputs and any crashing input go to the build directory; the seeds in fuzz/corpus are
# only read.
mkdir -p "$build/corpus" "$build/artifacts"
exec "$build/fuzz_numbers" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" "$build/corpus" "$root/fuzz/corpus"
