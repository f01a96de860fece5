#!/bin/sh
# Usage, under a display: window_test.sh GAME
# The real program opens its window, draws, takes real clicks and keys, and quits cleanly from the title's quit panel.
set -eu
data=$(mktemp -d)
LANG=C SDL_AUDIODRIVER=dummy "$1" --data "$data" 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$data/log"; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quarn Vexmere')
# The title signs in as it appears.
timeout 60 sh -c "until grep -q 'Sign Success' '$data/log'; do sleep 0.2; done"
sleep 1
[ "$(xwd -silent -id "$window" | od -An -tx4 -w4 | sort -u | wc -l)" -gt 100 ] || { echo "nothing was drawn"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window" key Escape
sleep 1
# A player's first tap, and only one: the window has just got the focus back, and the pointer comes from the corner of
# the screen with no stop on the way, its press and release close behind.
xdotool mousemove 0 0 windowfocus --sync "$(xwininfo -root | awk '/Window id/ { print $4 }')"
sleep 0.5
# The quit panel's YES lies at (508, 784) of 720 x 1280.
xdotool windowfocus --sync "$window" mousemove --window "$window" $((WIDTH * 508 / 720)) $((HEIGHT * 784 / 1280)) \
    mousedown 1 mouseup 1
for _ in $(seq 20); do
    kill -0 $game 2>/dev/null || break
    sleep 0.5
done
if kill -0 $game 2>/dev/null; then echo "the first click on YES did not end the game"; exit 1; fi
wait $game
