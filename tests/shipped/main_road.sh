# The stretches of the main road, played with a real pointer in the real program.

. "$(dirname "$0")/../support/programs.sh"
cd "$scratch"
start_display 640x360

# tap X Y, in the game's own pixels, of which the screen has a third.
tap() { click $(($1 / 3)) $(($2 / 3)); }

# start COMMAND...: as far as the title.
start() {
    launch "$@"
    eventually logged 2 landscape
}

open_plains() {
    tap 960 490   # Free Play
    tap 1370 870  # Plains
    tap 45 250    # HUD
}

# load SLOT
load() {
    tap 644 820  # Load Files
    tap 760 $((270 + 100 * $1))
    eventually logged 4 'Game Loaded'
    tap 45 250  # HUD
}

# save SLOT
save() {
    tap 1000 820  # Game Settings
    tap $((240 + 165 * $1)) 972
    eventually logged 3 'Game Saved!'
}

# SDL takes the signal for a closing of the window.
quit() {
    kill -TERM $program
    wait $program || fail "the game ended with status $?"
}

# A zombie changes its kind as it falls asleep and wakes.
kinds_in() { grep -ao ':"obj_[^"]*"' "$1" | sed 's/zombie.*/zombie/' | sort; }
