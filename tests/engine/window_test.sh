#!/usr/bin/env bash
# Starts the game as a player does, in a real window. It needs a display of its own: ./check gives it Xvfb.
set -u
cd "$(dirname "$0")/../.." || exit
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
mkdir "$scratch/home"
export HOME=$scratch/home
unset WAYLAND_DISPLAY SDL_VIDEODRIVER "${!XDG_@}"

fail() {
    echo "window test: $*" >&2
    cat "$scratch/log" >&2
    exit 1
}

# refuses REASON COMMAND...: the command fails, and says so in one line, its last, which gives the reason.
# Only the bridge's traces of its start may come before it.
refuses() {
    ! timeout 60 "${@:2}" 2>"$scratch/log" || fail "'${*:2}' succeeded"
    [ "$(grep -cv '^\[from jni\] ' "$scratch/log")" = 1 ] && tail -n 1 "$scratch/log" | grep -q "$1" ||
        fail "'${*:2}' should say '$1'"
}

# start OPTION...: returns once the game shows its window and has made its data folder.
start() {
    ./play "$@" 2>"$scratch/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --class sizzle-stand) || fail "no window opened"
    timeout 60 sh -c 'until [ -d "$0" ]; do sleep 0.1; done' "$data" || fail "$data was not made"
}

terminate() {
    kill -TERM "$game"
    timeout 20 tail --pid="$game" --sleep-interval=0.1 -f /dev/null || fail "the game does not quit"
    wait "$game" || fail "the game quit with status $?"
    game=
}

data="$scratch/hot 🌭 dog"
LC_ALL=C start --size 800x600 --data "$data"
xdotool getwindowgeometry "$window" | grep -q 800x600 || fail "the window has the wrong size"
xdotool windowunmap --sync "$window"
sleep 1 # Asleep in the background, it must still hear the signal.
terminate
[ -z "$(ls -A "$HOME")" ] || fail "written outside --data: $(find "$HOME" -mindepth 1)"

data=$scratch/xdg/sizzle-stand
XDG_DATA_HOME=$scratch/xdg start
terminate

refuses "unknown option" ./play --fast
refuses "takes WIDTHxHEIGHT" ./play --size 10x10
refuses "no display" env -u DISPLAY ./play
refuses "cannot start OpenGL" env __EGL_VENDOR_LIBRARY_FILENAMES=/absent ./play
echo "window test: passed"
