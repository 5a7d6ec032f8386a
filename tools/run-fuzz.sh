#!/bin/sh
# Builds the frame receiver's libFuzzer target with clang in build/fuzz, replays
# the seed frames kept in fuzz/corpus/FrameReceiver and what earlier runs learnt
# (build/fuzz/corpus/FrameReceiver), then fuzzes for a while (15 s unless told
# otherwise), keeping what it learns. Exits non-zero when the fuzzer finds a
# crash or a disagreement; the input that caused it is left in build/fuzz/.
#   tools/run-fuzz.sh          a short run, as `make test` does
#   tools/run-fuzz.sh 3600     an hour, as `make fuzz` does
set -e

SECONDS_TO_RUN="${1:-15}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build/fuzz"
CORPUS="$BUILD/corpus/FrameReceiver"
SEEDS="$ROOT/fuzz/corpus/FrameReceiver"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "SKIP: fuzz_FrameReceiver not run: clang++ is not installed (tools/setup-debian.sh installs it)"
  exit 0
fi

# Only the fuzz target is built, optimised: the rest of the tree is not needed.
# No precompiled headers: clang's are named by absolute path and stamped with
# their time, so nothing compiled against one could come from the compiler
# cache in another checkout.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCADENZOR_BUILD_FUZZ=ON -DCADENZOR_BUILD_TESTS=OFF \
  -DCADENZOR_BUILD_BENCH=OFF >/dev/null
if ! grep -q '^CZ_COMPILER_HAS_LIBFUZZER:INTERNAL=1$' "$BUILD/CMakeCache.txt"; then
  echo "SKIP: fuzz_FrameReceiver not run: $(clang++ --version | head -n 1) does not take -fsanitize=fuzzer"
  exit 0
fi
cmake --build "$BUILD" --target fuzz_FrameReceiver -j "${JOBS:-$(nproc)}"

mkdir -p "$CORPUS"
LOG="$BUILD/fuzz_FrameReceiver.log"
echo "Replaying the frame receiver's corpus, then fuzzing it for $SECONDS_TO_RUN s (log: $LOG)"
# -close_fd_mask=1 keeps the error traces of malformed frames off the terminal.
if ! "$BUILD/fuzz/fuzz_FrameReceiver" -max_total_time="$SECONDS_TO_RUN" -close_fd_mask=1 -print_final_stats=1 \
  -artifact_prefix="$BUILD/" "$CORPUS" "$SEEDS" >"$LOG" 2>&1; then
  tail -n 40 "$LOG"
  echo "FAIL: fuzz_FrameReceiver found a fault; the input is in $BUILD/ (crash-*, leak-*, timeout-*)"
  exit 1
fi
echo "PASS: fuzz_FrameReceiver ran $SECONDS_TO_RUN s without a fault"
