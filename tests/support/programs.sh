# For tests that run real programs: a scratch folder, an X server and a Windows that last as long as the test.

scratch=$(mktemp -d)
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER WINEPREFIX
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
# Threads that render in software only wait for one another when the cores are shared with other tests.
export LP_NUM_THREADS=0

clean_up() {
    [ -z "${WINEPREFIX-}" ] || { wineserver -k && wineserver -w; } || true
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() { echo "FAILED: $*"; exit 1; }

# The limit is only there to end a test that has failed, so it is far more than the busiest machine needs.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "never came true: $*"
        sleep 0.1
    done
}

# start_display WIDTHxHEIGHT
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
    eventually test -s "$scratch/display"
    export DISPLAY=:$(cat "$scratch/display")
}

# shows BYTES: the screen has three such pixels in a row. They are blue, green, red and a spare byte; 0 is written as 1.
shows() { LC_ALL=C grep -qaPz "(?s)($1.){3}" <(tr '\0' '\1' <"$scratch/Xvfb_screen0"); }

# start_wine USER: with neither .NET nor a browser, which Wine would offer to download. Its server stays between programs.
start_wine() {
    export WINEPREFIX=$scratch/wine USER=$1 LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    mkdir "$WINEPREFIX"
    wineserver -p
    wine wineboot --init >"$scratch/wineboot" 2>&1 || fail "Wine did not start: $(cat "$scratch/wineboot")"
}

# launch COMMAND...: starts an SDL program as $program, with its output in the file "log". SDL's account of its events,
# which under Wine comes as debugger output, is left to be read from $events.
launch() {
    : >log
    rm -f events
    mkfifo events
    exec {events}<>events
    SDL_EVENT_LOGGING=1 SDL_MOUSE_FOCUS_CLICKTHROUGH=1 WINEDEBUG=-all,warn+debugstr "$@" >>log 2>events &
    program=$!
}

# logged COUNT LINE
logged() { [ "$(tr -d '\r' <log | grep -cx "$2")" -ge "$1" ]; }

# frames COUNT: waits until the program has begun so many frames, however slow it is. It takes its events once a frame,
# so each click of the middle button, which the game ignores, is echoed in a later frame than the last.
frames() {
    local left line
    for ((left = $1; left > 0; --left)); do
        xdotool click --delay 0 2
        line=
        until [[ $line == *SDL_MOUSEBUTTONUP*' button=2'* ]]; do
            read -r -t 120 -u $events line || fail "the program no longer takes events"
        done
    done
}

# click X Y: the pointer first rests there for longer than any button delays its action, or the next placing.
click() {
    xdotool mousemove "$1" "$2"
    frames 12
    # Down and up at once, which the game spreads over two frames. A longer press would outlast a button that it hides.
    xdotool click --delay 0 1
    frames 4
}
