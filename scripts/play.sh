#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it with its bundled story.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/game -DCMAKE_BUILD_TYPE=Release -DHATCHLING_TESTS=OFF -DHATCHLING_BENCH=OFF
cmake --build build/game -j "$(nproc)"
exec build/game/hatchling "$@"
