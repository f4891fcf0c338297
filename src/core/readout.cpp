/*
 * Writes the text that lies over a map, reading the game state and changing none of it. Notices
 * come first and depend on their own flags, so they can appear with the page closed. An open page
 * adds a dark panel beneath them and one of two sets of counters, chosen by the thrive flag. The
 * version is drawn last, whatever is open.
 */
#include "core/readout.h"

#include <string>

#include "gui/styles.h"
#include "model/game.h"
#include "runtime/drawing/canvas.h"

namespace qx {
namespace {

constexpr TextStyle counter_style = text_style::plain(1, 1.2);
constexpr Colour light_green = Colour::rgb(169, 255, 0);
constexpr Colour yellow = Colour::rgb(255, 245, 71);

// The value arrives as a double, so whole counts and fractional rates share one way of formatting.
void draw_counter(Canvas& canvas, Vec2 at, const std::string& caption, double value) {
    canvas.text(caption + to_text(value), at, counter_style);
}

void draw_notices(Canvas& canvas, const Game& game) {
    const Globals& global = game.global;
    // place_by_release sets the code back to 0, which also takes this notice away.
    if (global.spawn > 0) canvas.text("Active", {200, 50}, {.font = GUImenu, .colour = light_green});
    if (!global.thrive && global.showgui == hud_page::units) {
        // Taken from the height of the port, so the text moves with the lower edge: a port 1080
        // high puts it at y 678.
        const Vec2 above_order_buttons{70, game.camera.port.y - 402};
        if (global.patrolmode) canvas.text("Patrol Mode", above_order_buttons, text_style::plain());
        canvas.text(global.peacemode ? "Peace Mode = True" : "Peace Mode = False", {200, 30}, counter_style);
    }
    if (global.saved) canvas.text("SAVED! ", {800, 200}, {.font = Titlebuttons});
    // Raised by place_spawner when it refuses a tap, and lowered again by the world controller
    // once its count of 120 updates runs out.
    if (global.cantusespawner) {
        canvas.text("Cannot create a spawner for this, Please Deactivate.", {300, 100},
                    {.font = Titlebuttons, .scale = {0.8, 1}, .colour = colour::red});
    }
}

// The rows stand 20 apart, from y 10 to y 150. The panel behind them ends at y 182, so it must
// grow if more rows are added below.
void draw_free_play_counters(Canvas& canvas, const Game& game) {
    const Globals& global = game.global;
    if (global.infectme) {
        // Centred, it ends short of the tooltip that is still open from the press that began the mode.
        canvas.text("Click a unit to Infect or use the Select to infect multiple", {1000, 600},
                    {.font = GUImenu, .scale = {1.5, 1.5}, .colour = yellow, .align = Align::centre});
    }
    draw_counter(canvas, {40, 10}, "", global.spawn);
    draw_counter(canvas, {40, 30}, "FPS=", game.frame_time().rate);
    draw_counter(canvas, {40, 50}, "Zombies:", game.world.count(kind::zombie));
    draw_counter(canvas, {40, 70}, "Humans: ", game.world.count(kind::humanPC));
    draw_counter(canvas, {40, 90}, "Zombies Killed: ", global.zombieskilled + 1);
    draw_counter(canvas, {40, 110}, "Day: ", global.dayscount);
    draw_counter(canvas, {40, 130}, "Civilains saved ", global.savedcivilian);
    // Whole minutes, lowered by the world controller's countdown, which refills them to 10 when
    // they run out.
    draw_counter(canvas, {40, 150}, "Ad Timer = ", global.timermin);
    // Wide enough for the underscores to carry the word past the number.
    canvas.text("____________Min", {40, 150}, text_style::plain(1.25, 1.2));
}

void draw_roduza_counters(Canvas& canvas, const Game& game) {
    const Globals& global = game.global;
    draw_counter(canvas, {40, 30}, "FPS=", game.frame_time().rate);
    draw_counter(canvas, {40, 50}, "Zombies:", game.world.count(kind::zombie));
    draw_counter(canvas, {40, 70}, "Zombies Killed: ", global.zombieskilled + 1);
    draw_counter(canvas, {40, 90}, "Day: ", global.dayscount);
    draw_counter(canvas, {40, 110}, "Experience Points = ", global.zombiepoints);
    // This row and the next start at x 63 instead of 40, beside the half-size sprite that is drawn
    // after them.
    draw_counter(canvas, {63, 130}, "Material = ", global.credits);
    draw_counter(canvas, {63, 160}, " ", global.tutorialthrive);
    canvas.sprite(spr_planksevenmore, {53, 145}, {.scale = {0.5, 0.5}});
}

}  // namespace

void draw_readout(Canvas& canvas, const Game& game) {
    const Globals& global = game.global;
    // Must be settled before the notices are drawn, since the panel has to lie under all the text.
    const bool page_open = global.showgui != hud_page::closed;
    // White figures are lost on pale ground without it.
    if (page_open) canvas.rectangle({0, 0, 345, 182}, {.colour = colour::black, .alpha = 0.45});
    draw_notices(canvas, game);
    if (page_open) {
        if (global.thrive) {
            draw_roduza_counters(canvas, game);
        } else {
            draw_free_play_counters(canvas, game);
        }
    }
    canvas.text(global.version, {0, 0}, {.font = Titlebuttons, .scale = {0.24, 0.3}, .alpha = 0.5});
}

}  // namespace qx
