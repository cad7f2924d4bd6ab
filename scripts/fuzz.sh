#!/usr/bin/env bash
# Fuzzes every reader the programs have for SECONDS each (default 60) with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, starting from tests/fuzz/corpus/.
# An input that breaks a target is kept in tests/fuzz/regressions/<target>/ (the tests
# replay it from then on) and the script ends with exit code 1.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g.  scripts/fuzz.sh 600 lexicon model
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHORA_FUZZ=ON \
  -DGLYPHORA_SANITIZE=ON -DGLYPHORA_DICTIONARIES=OFF -DGLYPHORA_BENCHMARKS=OFF > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in build-fuzz/tests/fuzz/fuzz_*; do targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi
found=0
for t in "${targets[@]}"; do
  work="build-fuzz/corpus/$t"
  crashes="build-fuzz/crashes/$t"
  mkdir -p "$work" "$crashes"
  echo "== $t: $seconds s"
  set +e
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" "tests/fuzz/corpus/$t" "tests/fuzz/regressions/$t" \
    2> "build-fuzz/fuzz_$t.log"
  status=$?
  set -e
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added" "build-fuzz/fuzz_$t.log" \
    | sed "s/^/   /" || true
  for c in "$crashes"/*; do
    [ -e "$c" ] || continue
    cp "$c" "tests/fuzz/regressions/$t/"
    echo "   kept $(basename "$c") in tests/fuzz/regressions/$t/ (see build-fuzz/fuzz_$t.log)"
    found=1
  done
  if [ $status -ne 0 ] && [ $found -eq 0 ]; then
    echo "   ended with $status (see build-fuzz/fuzz_$t.log)"
    found=1
  fi
done
exit $found
