#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in a build directory of their own
# (the game library instrumented as well) and runs the game record reader's target
# for a bounded time.
#
#   bash tests/fuzz/run.sh [SECONDS]      (default 60)
#
# Exits non-zero when the fuzzer finds a crash, a failed check, undefined behaviour or
# a leak; the input that did it is left in build-fuzz/artifacts/.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${MG_FUZZ_BUILD_DIR:-$root/build-fuzz}
cxx=clang++-14

source "$root/scripts/setup.sh"
mg_install clang-14 libclang-rt-14-dev

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DMG_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target fuzz_record -j"$(nproc)"

# The fuzzer grows its corpus in the build directory; the seeds in the tree stay as
# they are.
corpus=$build/corpus/record
artifacts=$build/artifacts
mkdir -p "$corpus" "$artifacts"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=$build/fuzz_record.log
status=0
"$build/fuzz_record" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict="$root/tests/fuzz/record.dict" -artifact_prefix="$artifacts/" \
  "$corpus" "$root/tests/fuzz/corpus/record" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log" >&2
  echo "fuzz_record failed (exit $status); the input is in $artifacts/, the whole log in $log" >&2
  exit "$status"
fi
grep -E '^(Done|stat::)' "$log" || true
echo "fuzz_record: no failure in $seconds s"
