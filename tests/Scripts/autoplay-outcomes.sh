#!/usr/bin/env bash
# The shipped content can be won and lost: the real autoplay program, on the baked content, wins a run as an expert
# and loses one as a player who places a hero and only watches.
set -euo pipefail
autoplay=$1/autoplay

# Prints the value of a field of the result line; the first, so that of the run rather than of its waves.
field() { grep -oE "\"$2\":\"?[^\",}]*" <<<"$1" | head -1 | sed -E 's/^[^:]*:"?//'; }

fail() { echo "$1: $2" >&2; exit 1; }

won=$("$autoplay" --strategy expert --seed 1 2>/dev/null)
[[ $(field "$won" outcome) == victory ]] || fail "the expert did not win" "$won"
(($(field "$won" peakPressure) < 150)) || fail "the expert won above the pressure limit" "$won"
[[ $(field "$won" miniBoss) == killed ]] || fail "the expert let the mini boss live" "$won"
(($(field "$won" artifactStage) == 3)) || fail "the expert grew no artifact to its last stage" "$won"

lost=$("$autoplay" --strategy idle --seed 1 2>/dev/null)
[[ $(field "$lost" outcome) == defeat ]] || fail "the idle player did not lose" "$lost"
wave=$(field "$lost" wave)
((wave > 3 && wave <= 10)) || fail "the idle player lost in wave $wave" "$lost"
