#!/usr/bin/env bash
# Plays the release build as a player does, with real mouse and key events: from the title into the oven, and
# out again. It needs a display of its own: ./check gives it Xvfb.
# Every step waits for a line of the debug log, so the machine's speed does not matter.
set -u
cd "$(dirname "$0")/../.." || exit
scratch=$(mktemp -d)
log=$scratch/log
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER "${!SIZZLE_@}"

PATIENCE_SECONDS=90

fail() {
    tail -n 30 "$log" >&2
    echo "real window: $*" >&2
    exit 1
}

# await PATTERN [ACTION...]: waits for a matching line after the one that was last awaited. The action is
# repeated meanwhile, since the game ignores it until the screen has come in.
heard=0
await() {
    local deadline=$((SECONDS + PATIENCE_SECONDS)) line
    until line=$(tail -n "+$((heard + 1))" "$log" | grep -anE -m1 -- "$1"); do
        kill -0 "$game" 2>/dev/null || fail "the game ended before \"$1\""
        ((SECONDS < deadline)) || fail "no \"$1\" in the log"
        "${@:2}"
        sleep 0.1
    done
    heard=$((heard + ${line%%:*}))
}

# Points are the window's pixels, counted from its top left corner.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# drag X Y STEP_X STEP_Y STEPS: a step for each frame, as a hand on a mouse makes them.
drag() {
    local step moves=()
    for ((step = 0; step < $5; ++step)); do
        moves+=(sleep 0.016 mousemove_relative -- "$3" "$4")
    done
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 "${moves[@]}" mouseup 1
}

escape_and_yes() {
    xdotool key Escape
    click 540 413
}

: >"$log"
SIZZLE_DEBUG=1 SDL_AUDIODRIVER=absent ./play --size 960x640 --data "$scratch/data" >>"$log" 2>&1 &
game=$!
await "no sound"
await "scene 'home' has faded in"
window=$(xdotool search --onlyvisible --class sizzle-stand) || fail "there is no window"
xdotool windowfocus --sync "$window"
await "scene 'types' enters" click 480 420

# The strip of hot dogs, dragged to its far end.
await "scene 'types' has faded in"
await "m_EndOffset:-1[3-9][0-9][0-9]" drag 880 400 -16 0 50
await "sound .*choose.mp3" click 755 400
await "scene 'machines' enters" click 900 60

# The strip of machines, dragged away and back once it has stopped moving by itself.
await "the machines have been shown"
await "m_EndOffset:-[2-9][0-9][0-9]" drag 660 330 -10 0 36
await "m_EndOffset:(-0\.|[0-9])" drag 300 330 10 0 36
await "sound .*tapok.mp3" click 587 330

# Three sausages go in, and a slow pull switches the oven on.
await "scene 'oven' has faded in"
await "sound .*fontin.mp3" drag 176 590 16 -10 30
await "sound .*fontin.mp3" drag 176 535 16 -8 30
await "sound .*fontin.mp3" drag 176 490 16 -7 30
await "sound .*machine.mp3" drag 814 319 0 2 30

escape_and_yes
await "scene 'home' has faded in"
escape_and_yes
timeout "$PATIENCE_SECONDS" tail --pid="$game" --sleep-interval=0.1 -f /dev/null || fail "the game does not quit"
wait "$game" || fail "the game quit with status $?"
game=
! grep -a "cannot " "$log" || fail "the game complained"
echo "real window: passed"
