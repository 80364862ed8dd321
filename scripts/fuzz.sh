#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour sanitizers
# in build-fuzz, then runs each for a bounded time with its corpus under build-fuzz/corpus.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET (default 60)] [TARGET ...]   targets: indication command form
# Crashing inputs land in build-fuzz/artifacts/TARGET/; keep them in fuzz/regressions/TARGET/.
# KEEP_GOING=1 goes on fuzzing after a crash (libFuzzer's fork mode) to find the faults behind it;
# FUZZ_FLAGS adds libFuzzer options, e.g. FUZZ_FLAGS=-only_ascii=1 to step around a known text fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(indication command form)

bash scripts/install-deps.sh clang libclang-rt-14-dev

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DVELARO_BUILD_UI=OFF -DVELARO_BUILD_BENCH=OFF -DVELARO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}" velaro-engine

# The command target's dictionary: its fixed words, and the field names, limits with the values
# either side of them and named values, all as the command's help lists them.
command_dictionary() {
  cat fuzz/command.dict
  build-fuzz/src/velaro-engine --help | awk '
    /^  [a-zA-Z]/ && $1 != "velaro-engine" {
      printf "\"%s=\"\n", $1
      for (i = 2; i <= NF; i++) {
        t = $i; gsub(/[,()]/, "", t)
        if (t ~ /^-?[0-9]+$/) { n = t < 0 ? -t : t; for (d = -1; d <= 1; d++) printf "\"%d\"\n\"-%d\"\n", n + d, n + d }
        else if (t ~ /^(none|opt[A-Za-z0-9]+|[A-Z])$/) printf "\"%s\"\n", t
      }
    }' | sort -u
}

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus" "build-fuzz/artifacts/$t" build-fuzz/logs
  extra=()
  # Seeds are the targets' bytes, not text, and hold NUL bytes on purpose: a command seed starts with the
  # three bytes that set the read size, the room for output and the line limit (0: the command's own
  # sizes and no limit), and each byte of a form seed picks a step or its argument, 0 the first choice
  # (the step that moves the focus, the first box, the key "0").
  [ -d "fuzz/seeds/$t" ] && extra+=("fuzz/seeds/$t")
  if [ "$t" = command ]; then
    # A line just over the command's own limit of 65,536 bytes, too big to keep in the sources.
    mkdir -p build-fuzz/seeds/command
    { printf '\0\0\0hdpp=20\n'; head -c 65537 /dev/zero | tr '\0' a; printf '\rhdn=5\n'; } >build-fuzz/seeds/command/long-line
    extra+=(build-fuzz/seeds/command)
  fi
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t/")
  if [ "$t" = command ]; then
    command_dictionary >build-fuzz/command.dict
    options+=(-dict=build-fuzz/command.dict)
  elif [ -f "fuzz/$t.dict" ]; then
    options+=(-dict="fuzz/$t.dict")
  fi
  [ "${KEEP_GOING:-0}" = 1 ] && options+=(-fork=1 -ignore_crashes=1)
  read -r -a flags <<<"${FUZZ_FLAGS:-}"
  options+=("${flags[@]}")
  log=build-fuzz/logs/$t.log
  echo "== $t: ${seconds} s, log in $log"
  code=0
  "build-fuzz/fuzz/${t}_fuzz" "${options[@]}" "$corpus" "${extra[@]}" >"$log" 2>&1 || code=$?
  grep -E '^#[0-9]+ +(INITED|DONE)|^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
  if [ $code -ne 0 ]; then
    status=1
    grep -E 'invariant broken|ERROR|SUMMARY|Test unit written' "$log" || tail -n 30 "$log"
  fi
done
exit $status
