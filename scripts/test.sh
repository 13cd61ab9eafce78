#!/usr/bin/env bash
# Installs what is needed, builds with the sanitizers and runs every test,
# then builds the benchmarks optimised and runs each one briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DHATCHLING_SANITIZE=ON -DHATCHLING_BENCH=OFF
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$jobs"

# Figures only: the benchmarks never fail on time.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHATCHLING_TESTS=OFF
cmake --build build/release -j "$jobs" --target benchmarks
# Under a virtual display so the OpenGL figures are measured too; with no
# session bus there, SDL is told not to launch one.
xvfb-run -a env SDL_VIDEODRIVER=x11 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  build/release/bench/benchmarks --benchmark_min_time=0.01
