#!/usr/bin/env bash
# A thousand seeded computer games without a window over the fifteen editions (mixed
# skills and styles, with and without the tile box), each checked after every turn and
# at its end. The tests run a slice of thirty.
#
#   scripts/soak.sh [GAMES] [SEED]      (default 1000 games from seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-1000}"
seed="${2:-1}"
cmake --build build -j"$(nproc)" --target glyphora-soak dictionaries > /dev/null
exec build/tests/glyphora-soak --games "$games" --seed "$seed" --quiet --lexicons build/Lexicons
