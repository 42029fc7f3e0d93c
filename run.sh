#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the game. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install-packages" build
"$root/tools/build" release
exec "$root/build/release/bin/keepstone" "$@"
