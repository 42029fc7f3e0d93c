#!/usr/bin/env bash
# The mouse moves the battle's view in a real window on a real X server: the wheel zooms, the right button drags and
# the window's edge pans. Before the first hero nothing on the battlefield moves by itself, so each gesture must change
# much of the picture, while waiting alone changes next to nothing.
set -euo pipefail
keepstone=$1/keepstone

work=$(mktemp -d)
pids=()
finish() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "$1" >&2
    [[ -f $work/game.log ]] && tail -5 "$work/game.log" >&2
    exit 1
}

# Xvfb picks a free display itself and names it on the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in {1..100}; do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")

# A window manager, so that the window can be given the focus that edge panning asks for.
openbox >/dev/null 2>&1 &
pids+=($!)

XDG_DATA_HOME=$work/data MESA_GLES_VERSION_OVERRIDE=3.0 \
    "$keepstone" --scene Assets/Scenes/VelmoorSquareADemo --size 960x540 >"$work/game.log" 2>&1 &
pids+=($!)

window=
for _ in {1..600}; do
    window=$(xdotool search --name 'Velmoor Sentrel' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "the game opened no window"
timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || timeout 10 xdotool windowfocus --sync "$window" ||
    fail "the window cannot be given the focus"

shot=0
difference=0
# Photographs the window once the picture has settled, and counts the pixels that differ from the last shot.
photograph() {
    local previous=$work/$shot.png
    shot=$((shot + 1))
    sleep 0.6
    import -window "$window" "$work/$shot.png"
    ((shot == 1)) || difference=$(compare -metric AE -fuzz 10% "$previous" "$work/$shot.png" null: 2>&1 || true)
}

# The battle and its HUD may take a while on a busy machine: wait until the game says the HUD is up, then until the
# picture holds still for two shots running, so that no gesture lands before the first frames are drawn.
for _ in {1..600}; do
    grep -q 'GameHUD enabled' "$work/game.log" && break
    sleep 0.1
done
grep -q 'GameHUD enabled' "$work/game.log" || fail "the battle's HUD did not come up"
xdotool mousemove --window "$window" 480 270
photograph
still=0
for _ in {1..60}; do
    photograph
    ((difference == 0)) && still=$((still + 1)) || still=0
    ((still == 2)) && break
done
((still == 2)) || fail "the view changes by itself: $difference pixels"

pixels=$((960 * 540))
changed() { (($1 * 5 > pixels)); }

xdotool click 4
photograph
zoomed=$difference
changed "$zoomed" || fail "the wheel did not zoom: $zoomed pixels changed"

xdotool mousedown 3
for _ in {1..5}; do
    xdotool mousemove_relative -- 20 10
    sleep 0.05
done
xdotool mouseup 3
photograph
dragged=$difference
changed "$dragged" || fail "the right button did not drag: $dragged pixels changed"

xdotool mousemove --window "$window" 955 270
photograph
panned=$difference
changed "$panned" || fail "the right edge did not pan: $panned pixels changed"
