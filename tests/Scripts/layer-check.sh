#!/usr/bin/env bash
# The layer check passes a sound tree and fails on each kind of forbidden include.
set -euo pipefail
check=$(dirname "$0")/../../tools/check-layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

while read -r expected layer header; do
    rm -rf "${tree:?}"/*
    mkdir "$tree/$layer"
    echo "#include $header" >"$tree/$layer/File.cpp"
    "$check" "$tree" 2>/dev/null && verdict=passes || verdict=fails
    [[ $verdict == "$expected" ]] || { echo "$layer including $header $verdict"; exit 1; }
done <<'CASES'
passes Game "Core/Data/HeroTypes.h"
passes App "Platform/Window.h"
passes Platform <SDL.h>
fails Game "VFX/DamageNumberPool.h"
fails Game "../UI/Hud.h"
fails UI "Platform/Window.h"
fails Engine <SDL.h>
CASES
