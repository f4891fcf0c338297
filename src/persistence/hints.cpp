/*
 * Shows one line of the tutorial at a time and saves how far the player has come. The step in
 * global.tutorialthrive is the shared state: advance_hint raises it, the drawing looks it up, and
 * save_hint_step stores it. Two timers that re-arm themselves drive this, one for advancing and
 * one for saving, so neither waits for the other.
 */
#include "persistence/hints.h"

#include "gui/styles.h"
#include "model/shadow.h"
#include "persistence/camp.h"
#include "runtime/drawing/canvas.h"

namespace qx {
namespace {

struct Hint {
    std::string_view text;
    Room room;  ///< where it gives way to the next; the camp's show anywhere, the others only there
    double y;
    double width = 0.8;
};

/// By `global.tutorialthrive`.
constexpr Hint hints[] = {
    {"Welcome survivor!", rm_camp, 300, 1},
    {"The world is in chaos and needs your help.", rm_camp, 300, 1},
    {"Right now your outpost is small, but we can upgrade it overtime.", rm_camp, 300},
    {"Right now you need to get into the Chinook.", rm_camp, 300},
    {"and head to the park to look for scrap and maybe survivors.", rm_camp, 300},
    {"Click on 'The Park' to start.", rm_chooseroom, 800},
    {"Alright survivor, you need to gather materials.", rm_camp16, 600},
    {"Look for wood on the ground or in buildings.", rm_camp16, 600},
    {"As the night continues while you're on the mission", rm_camp16, 600},
    {"Zombies change into something different.", rm_camp16, 600},
    {"You need to wait for the Chinook timer", rm_camp16, 600},
    {"to reach 0 before you can Exfil.", rm_camp16, 600},
    {"Make sure to plan ahead.", rm_camp16, 600},
    {"Nothing saves until you get out of here!", rm_camp16, 600},
    {"Good luck survivor!", rm_camp16, 600},
};

constexpr int frames_per_hint = 300;
constexpr Colour hint_gold = Colour::rgb(173, 136, 41);

// Null for a step outside the table. The fifteen hints are steps 0 to 14; after the last the step
// becomes 15, where nothing is drawn and advance_hint no longer counts, so the tutorial ends
// without a flag of its own.
const Hint* hint_of(int step) {
    return step >= 0 && step < std::ssize(hints) ? &hints[step] : nullptr;
}

}  // namespace

void Hints::on_create() {
    arm(advance, frames_per_hint);
    arm(autosave, 300);
}

void Hints::on_timer(int slot) {
    if (slot == advance) return advance_hint();
    arm(autosave, 600);
    save_hint_step(game());
}

void Hints::on_key(Key pressed) {
    if (pressed == Key::backspace) save_hint_step(game());
}

void Hints::on_draw_gui(Canvas& canvas) const {
    const Hint* hint = hint_of(global().tutorialthrive);
    if (hint == nullptr || (hint->room != rm_camp && hint->room != room())) return;
    const Vec2 at{camera().port.x / 2, hint->y};
    // Without a rim the gold is lost on the camp's bare earth.
    draw_shadowed_text(canvas, hint->text, at, text_style::heading(hint->width, 1, hint_gold),
                       {{-2, -2}, {2, -2}, {-2, 2}, {3, 3}});
}

void Hints::advance_hint() {
    // Armed before the conditions are tested, or one tick in the wrong room would stop the hints
    // for good.
    arm(advance, frames_per_hint);
    const Hint* hint = hint_of(global().tutorialthrive);
    // The step waits for its room. Step 5 belongs to rm_chooseroom, so ticks in the camp leave it
    // at 5; a tick in rm_chooseroom makes it 6, which then waits for rm_camp16.
    if (global().thrive && hint != nullptr && hint->room == room()) ++global().tutorialthrive;
}

}  // namespace qx
