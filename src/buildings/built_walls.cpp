// The walls, the window and the door of the build palette.

#include "buildings/common.h"
#include "buildings/editing.h"
#include "buildings/piece.h"
#include "buildings/topics.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

/// It stops shots, mends by itself, and follows the scale buttons while it is chosen.
class BuiltWall : public Piece {
public:
    using Piece::Piece;

    // Static, so it hides the version in `Piece` instead of overriding it, and has to call that
    // one itself.
    static void contacts(Contacts& on, const PieceTraits& traits) {
        Piece::contacts(on, traits);
        stops_shots(on);
    }

    void on_create() override {
        Piece::on_create();
        start_regenerating();
    }

    void on_timer(int slot) override {
        Piece::on_timer(slot);
        // Comes on top of the health from the row. It is added, not set, so each further run of
        // this timer would add it again.
        if (slot == lift) wall_health += scale_health();
    }

    void on_hold() override { remove_by_tool(*this); }

    void on_update() override {
        Piece::on_update();
        // A wall that is idle or being dragged keeps the scale it has.
        if (selected == editing::chosen) take_build_scale();
    }

    void on_draw(Canvas& canvas) const override {
        // Drawn before the piece, which therefore covers the hint where they overlap.
        if (selected == editing::chosen) draw_hint("Scaling Enabled", 1, canvas);
        Piece::on_draw(canvas);
    }
};

class BuiltDoor : public BuiltWall {
public:
    using BuiltWall::BuiltWall;

private:
    // The two frames show shut and open, not damage. The base version is not called, so the timer
    // has to be set again here.
    void refresh_look() override {
        arm(refresh, 30);
        swing_door(*this);
    }
};

/// A row with what all built walls have in common.
constexpr PieceTraits wall(PieceTraits traits) {
    // These values replace whatever the row says. Other parts of `wear` are kept, which is how
    // brick holds on to its `despite_setting`.
    traits.wear.per_zombie = 1;
    traits.wear.per_blast = {0.1, 10};
    traits.clears_spawn = false;
    return traits;
}

// Not complete as they stand: each goes through `wall` before it is added.
constexpr PieceTraits walls[] = {
    {.kind = kind::drywallrotate, .look = spr_drywallhorizontal, .health = 1000},
    {.kind = kind::woodrotate,
     .look = Sheet<6>(spr_woodhorizontal),
     .health = 1000,
     .stages = DamageStages{2500, 2000, 1500, 1000, 500}},
    {.kind = kind::brickrotate, .look = spr_brickhorizontal, .health = 5000, .wear = {.despite_setting = true}},
    {.kind = kind::metalrotate,
     .look = Sheet<6>(spr_metalhorizontal),
     .health = 10000,
     .stages = DamageStages{5000, 4000, 3000, 2000, 1000}},
    {.kind = kind::windowrotate, .look = spr_window4, .health = 500},
};

}  // namespace

void add_built_walls(Catalog& catalog) {
    for (const auto& traits : walls) catalog.add<BuiltWall>(wall(traits));
    catalog.add<BuiltDoor>(wall({.kind = kind::doorrotate, .look = Sheet<2>(spr_door1), .health = 600}));
}

}  // namespace qx
