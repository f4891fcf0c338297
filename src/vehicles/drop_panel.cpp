/*
 * Lays out the panel as a fixed table of cells, each with a button at the same index. On each
 * update a cell that may react passes a press on to the Chinook, which does the work itself.
 * Drawing asks a separate question, so a cell can be seen without reacting. The panel keeps no
 * state of the game: it reads selection, door, crew and air support from the Chinook each time.
 */
#include "vehicles/drop_panel.h"

#include "gui/styles.h"
#include "model/operations.h"
#include "model/shadow.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "vehicles/chinook.h"

namespace qx {
namespace {

enum class Action : std::uint8_t { release, drop_all, open_door, close_door, air_support };

// A release cell uses unit and icon, and the others use label. The action defaults to release, so
// a cell for anything else must name its own.
struct Cell {
    Vec2 centre{};
    Action action = Action::release;
    std::string_view label{};
    Kind unit = no_kind;
    SpriteId icon{};
    double icon_frame = 0;
};

// Rows overlap a little. A press on the seam acts on both cells, in this order.
constexpr Cell cells[] = {
    {.centre = {480, 300}, .unit = kind::cop, .icon = spr_cop},
    {.centre = {580, 300}, .unit = kind::military, .icon = spr_soldier},
    {.centre = {680, 300}, .unit = kind::militaryheavyrpg, .icon = spr_soldierheavy},
    {.centre = {780, 300}, .unit = kind::swatelite, .icon = Sheet<3>(spr_swatelite), .icon_frame = 2},
    {.centre = {780, 450}, .unit = kind::swatelitesmg, .icon = spr_swatelite},
    {.centre = {880, 450}, .unit = kind::militaryrifle, .icon = spr_Soldierblue},
    {.centre = {880, 300}, .unit = kind::hazmat, .icon = spr_hazmat},
    {.centre = {480, 375}, .unit = kind::medic, .icon = spr_medic},
    {.centre = {580, 375}, .unit = kind::civilian, .icon = spr_civilian},
    {.centre = {480, 450}, .unit = kind::firefighter, .icon = spr_firefighter},
    {.centre = {580, 450}, .unit = kind::copshotgun, .icon = Sheet<4>(spr_cop), .icon_frame = 3},
    {.centre = {680, 450}, .unit = kind::militarysniper, .icon = Sheet<4>(spr_soldier), .icon_frame = 3},
    {.centre = {680, 375}, .action = Action::drop_all, .label = "Drop All "},
    {.centre = {780, 375}, .action = Action::open_door, .label = "Open Door "},
    {.centre = {880, 375}, .action = Action::close_door, .label = "Close Door "},
    {.centre = {980, 375}, .action = Action::air_support, .label = "Air Support"},
};

// Rows stand 75 apart and a button is 82 high, which makes the seam 7 deep: the row at 300 reaches
// down to 341, and the row at 375 starts at 334.
constexpr ButtonStyle cell_style{.size = {100, 82}, .face = spr_chinookbutton, .hover_delay = 2};

/// Air Support belongs to the flight, and all else to the ground.
bool offered(const Cell& cell, const Chinook& chinook) {
    // The comparison flips the answer for one cell. With land true, air_support gives true != true
    // and is withheld, while the rest give true != false and are offered. In flight it is the
    // other way round.
    return chinook.selected != 0 && chinook.land != (cell.action == Action::air_support);
}

bool reacts(const Cell& cell, const Chinook& chinook) {
    return offered(cell, chinook) && (cell.action != Action::release || (chinook.door_open() && chinook.occupied > 0));
}

bool shown(const Cell& cell, const Chinook& chinook) {
    const bool needs_door = cell.action == Action::release || cell.action == Action::drop_all;
    // The crew is not asked about here, so an empty Chinook with its door open still shows its
    // release cells with a count of 0, though reacts turns their presses down.
    return offered(cell, chinook) && (!needs_door || chinook.door_open());
}

void press(const Cell& cell, Chinook& chinook) {
    // Only people are deselected. The Chinook keeps its own selection, without which the panel
    // would vanish after one press.
    deselect(chinook.game(), kind::humanPC);
    chinook.global().spawn = 0;
    switch (cell.action) {
        case Action::release: return chinook.release(cell.unit);
        case Action::drop_all: return chinook.drop_all();
        case Action::open_door: return chinook.set_door(true);
        case Action::close_door: return chinook.set_door(false);
        case Action::air_support: return chinook.toggle_air_support();
    }
}

void draw_face(Canvas& canvas, const Cell& cell, const Chinook& chinook) {
    if (cell.action == Action::release) {
        canvas.sprite(cell.icon, cell.centre, {.frame = cell.icon_frame, .scale = {2, 2}});
        const std::string count = to_text(chinook.crew.aboard(cell.unit));
        // The count lies on the icon, and would be lost on the medic's white.
        draw_shadowed_text(canvas, count, cell.centre, text_style::plain(), {{-1, -1}, {2, 2}});
        return;
    }
    canvas.text(cell.label, cell.centre - Vec2{0, 10}, text_style::centred(1, 1));
    // This follows the flag and not the press, so the word changes 20 frames after the click.
    if (cell.action == Action::air_support && chinook.airsupport) {
        canvas.text("ON", cell.centre + Vec2{0, 10}, text_style::centred(1, 1));
    }
}

}  // namespace

// update and draw use one index for both lists, so the number of buttons must match the table.
DropPanel::DropPanel() : buttons_(std::size(cells), Button(cell_style)) {}

void DropPanel::update(Chinook& chinook) {
    for (std::size_t place = 0; place < buttons_.size(); ++place) {
        // Each cell is judged after the presses of those before it. A press at (880, 337) with the
        // door open lets out a hazmat, if one is aboard, and then shuts the door. Were close_door
        // earlier in the table, the shut door would stop the release.
        const Cell& cell = cells[place];
        if (!reacts(cell, chinook)) {
            buttons_[place].rest();
        } else if (buttons_[place].update(chinook.game(), cell.centre) == Button::Event::press) {
            press(cell, chinook);
        }
    }
}

void DropPanel::draw(Canvas& canvas, const Chinook& chinook) const {
    for (std::size_t place = 0; place < buttons_.size(); ++place) {
        if (!shown(cells[place], chinook)) continue;
        buttons_[place].draw(canvas, cells[place].centre);
        draw_face(canvas, cells[place], chinook);
    }
}

}  // namespace qx
