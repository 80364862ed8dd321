#!/usr/bin/env bash
# Measures the engine, the batch command and the desktop program's start against their goals and
# prints one table. Every figure is the median of several runs.
# Usage: scripts/bench.sh [BUILD_DIR (default build)]
# STARTUP_BENCH=PATH names a start-up timing program built elsewhere (else the build's own is used).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=7

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(velaro_bench velaro_audit_bench velaro-engine)
archive_bench=0
if cmake --build "$build" --target help | grep '^velaro_archive_bench:' >/dev/null; then
  targets+=(velaro_archive_bench)
  archive_bench=1
fi
startup_bench=${STARTUP_BENCH:-}
own_startup_bench=0
if [ -z "$startup_bench" ] && cmake --build "$build" --target help | grep '^velaro_startup_bench:' >/dev/null; then
  targets+=(velaro_startup_bench)
  own_startup_bench=1
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
[ $own_startup_bench = 0 ] || startup_bench=$(find "$build" -name velaro_startup_bench -type f -perm -u+x | head -n 1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }

now_ns() { date +%s%N; }

indication_us=$("$build/bench/velaro_bench" --benchmark_filter='^BM_Indication$' --benchmark_repetitions=$runs \
  --benchmark_report_aggregates_only=true --benchmark_time_unit=ns 2>/dev/null |
  awk '$1 == "BM_Indication_median" { printf "%.2f", $2 / 1000 }')

audit_ms=$("$build/bench/velaro_audit_bench" --benchmark_repetitions=$runs --benchmark_report_aggregates_only=true \
  --benchmark_time_unit=ms 2>/dev/null | awk '$1 == "BM_Audit_100000Cases_median" { printf "%.1f", $2 }')

save_ms="n/a"; open_ms="n/a"; search_ms="n/a"
if [ $archive_bench = 1 ]; then
  "$build/bench/velaro_archive_bench" --benchmark_repetitions=$runs --benchmark_report_aggregates_only=true \
    --benchmark_time_unit=ms 2>/dev/null >"$work/archive.txt"
  archive_median() { awk -v name="$1_median" '$1 == name { printf "%.3f", $2 }' "$work/archive.txt"; }
  save_ms=$(archive_median BM_Archive_SaveOneExamination)
  open_ms=$(archive_median BM_Archive_OpenOneExamination)
  search_ms=$(archive_median BM_Archive_PatientSearch_100000Examinations)
fi

cases=100000
bash scripts/generate-cases.sh $cases >"$work/cases.txt"
for _ in $(seq $runs); do
  start=$(now_ns)
  "$build/src/velaro-engine" --batch <"$work/cases.txt" >/dev/null || true
  echo $(($(now_ns) - start))
done >"$work/batch.txt"
batch_rate=$(median <"$work/batch.txt" | awk -v n=$cases '{ printf "%.0f", n / ($1 / 1e9) }')

splash_ms="n/a"; window_ms="n/a"; peak_mb="n/a"
if [ -n "$startup_bench" ]; then
  export QT_QPA_PLATFORM=offscreen
  for _ in $(seq $runs); do
    start=$(now_ns)
    "$startup_bench" 2>/dev/null | sed -n 's/.*splash_shown_ns=\([0-9]*\) acknowledged_ns=\([0-9]*\) working_window_shown_ns=\([0-9]*\).*/\1 \2 \3/p' |
      awk -v s="$start" '{ printf "%.1f %.1f\n", ($1 - s) / 1e6, ($3 - $2) / 1e6 }'
  done >"$work/startup.txt"
  splash_ms=$(awk '{ print $1 }' "$work/startup.txt" | median)
  window_ms=$(awk '{ print $2 }' "$work/startup.txt" | median)
  for _ in 1 2 3; do
    /usr/bin/time -f '%M' -o "$work/rss" "$startup_bench" --indication >/dev/null 2>&1
    cat "$work/rss"
  done >"$work/peak.txt"
  peak_mb=$(median <"$work/peak.txt" | awk '{ printf "%.1f", $1 / 1024 }')
fi

verdict() { awk -v v="$1" -v goal="$2" -v below="$3" 'BEGIN {
  if (v == "n/a") print "not measured"; else if ((below && v + 0 < goal) || (!below && v + 0 > goal)) print "met"; else print "MISSED" }'; }

printf '%-52s %14s %18s %s\n' "Measure (median)" "Figure" "Goal" "Verdict"
printf '%-52s %11s µs %18s %s\n' "Indication, one run" "$indication_us" "below 2 µs" "$(verdict "$indication_us" 2 1)"
printf '%-52s %9s cases/s %18s %s\n' "velaro-engine --batch, $cases generated cases" "$batch_rate" "above 100000/s" \
  "$(verdict "$batch_rate" 100000 0)"
printf '%-52s %11s ms %18s %s\n' "Audit arithmetic, 100000 operated examinations" "$audit_ms" "below 2000 ms" \
  "$(verdict "$audit_ms" 2000 1)"
printf '%-52s %11s ms %18s %s\n' "Archive (SQLite): save one examination" "$save_ms" "below 20 ms" \
  "$(verdict "$save_ms" 20 1)"
printf '%-52s %11s ms %18s %s\n' "Archive (SQLite): open one examination" "$open_ms" "below 20 ms" \
  "$(verdict "$open_ms" 20 1)"
printf '%-52s %11s ms %18s %s\n' "Archive: patient search over 100000 examinations" "$search_ms" "below 50 ms" \
  "$(verdict "$search_ms" 50 1)"
printf '%-52s %11s ms %18s %s\n' "Start until the disclaimer is shown (offscreen)" "$splash_ms" "below 300 ms" \
  "$(verdict "$splash_ms" 300 1)"
printf '%-52s %11s ms %18s %s\n' "Acknowledgement until the working window is shown" "$window_ms" "below 300 ms" \
  "$(verdict "$window_ms" 300 1)"
printf '%-52s %11s MB %18s %s\n' "Peak memory after one indication" "$peak_mb" "below 80 MB" "$(verdict "$peak_mb" 80 1)"
