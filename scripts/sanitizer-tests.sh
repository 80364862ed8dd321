#!/usr/bin/env bash
# Builds the engine, the command, the working window and their tests with gcc's address and
# undefined-behaviour sanitizers in build-asan and runs them (the widget tests offscreen); any
# report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizers="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=g++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVELARO_BUILD_UI=ON -DVELARO_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The end-to-end tests need a real X server and the package check a plain build; the plain build runs them.
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -E '^(e2e_|package$)'
