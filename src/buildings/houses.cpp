/*
 * Lets the player place a whole house by dragging a plot. An outline follows the pointer once it
 * is lifted; on release it creates its house kind and goes. The house creates the pieces of its
 * plan during its own creation and goes too, so only independent pieces remain. The floors and
 * outlines come from the tables below, the houses from house_plans.
 */
#include <optional>

#include "buildings/editing.h"
#include "buildings/house_plans.h"
#include "buildings/topics.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

/// Lasts only while a wall stands near.
class Floor : public Actor {
public:
    explicit Floor(SpriteId look) { set_look(look); }

    // A floor has no health, so one touch of the blast ends it, whether or not walls are
    // destructible.
    static void contacts(Contacts& on) { on(kind::explosionnuke, &Instance::destroy); }

    void on_create() override {
        // A build scale of 0.2 across and 0 down gives a floor of 1.2 by 1.
        set_scale({1 + global().xscale, 1 + global().yscale});
        // The first check waits, so a floor that its plan lists before the walls is not judged
        // until they stand too.
        arm(wall_check, 30);
    }

    void on_timer(int /*slot*/) override {
        arm(wall_check, 60);
        if (farther_than(kind::wallP, 8)) destroy();
    }

    void on_press() override { remove_by_tool(*this); }

private:
    enum Timer { wall_check = 0 };
};

/// Turns into its pieces at once. Nothing ties them together afterwards.
class House : public Actor {
public:
    explicit House(const HousePlan& plan) : plan_(plan) {}

    void on_create() override {
        for (const HousePiece& piece : plan_.pieces) {
            // This also takes the build scale off the floors, with which they would no longer fit the walls.
            world().create(piece.kind, position() + piece.offset, layer::Buildings)->set_scale(piece.scale);
        }
        // Comes after the loop because each piece is placed from the house's own position.
        destroy();
    }

private:
    const HousePlan& plan_;
};

struct OutlineTraits {
    Kind kind;
    SpriteId look;
    Kind house;
    Vec2 middle;  ///< of the house, from its position
    std::optional<Vec2> scale{};
};

/// A plot that the player drags to where the house is to stand.
class HouseOutline : public Actor {
public:
    explicit HouseOutline(const OutlineTraits& traits) : traits_(traits) { set_look(traits.look); }

    void on_create() override {
        if (traits_.scale) set_scale(*traits_.scale);
        // Pan moves the map only while this is 0.
        global().dragging = 0;
        arm(view_check, 1);
    }

    // A right press arms pick, pick arms lift after editing_delay, and lift starts the drag.
    // Unlike a Piece, an outline has no chosen state in between, so one right press is enough. A
    // pick that fires during a drag does nothing.
    void on_timer(int slot) override {
        if (slot == view_check) {
            arm(view_check, 15);
            visible = in_view();
        } else if (slot == lift) {
            start_drag(*this);
        } else if (selected != editing::dragged) {
            arm(lift, editing_delay);
        }
    }

    void on_pointer_enter() override { remove_by_sweep(*this); }

    void on_press() override {
        global().spawn = 0;
        remove_by_tool(*this);
    }

    void on_right_press() override {
        open_build_tools(global());
        arm(pick, 1);
    }

    void on_release() override {
        // A release that ends no drag must not build anything.
        if (selected != editing::dragged) return;
        end_drag(*this);
        // Puts the middle of the house under the pointer: released at (500, 300), a horizontal
        // house with its middle at (73, 50) gets the position (427, 250), from which its pieces'
        // offsets count.
        world().create(traits_.house, pointer() - traits_.middle, layer::Buildings);
        destroy();
    }

    void on_update() override {
        if (selected == editing::dragged) move_to(pointer());
    }

    void on_draw(Canvas& canvas) const override {
        draw_editing_frame(*this, 20, canvas);
        if (selected != editing::dragged)
            draw_editing_hint("Double Tap to Drag", position() + Vec2{-40, 24}, 0.5, canvas);
        draw_self(canvas);
    }

private:
    enum Timer { view_check = 0, pick = 1, lift = 3 };

    const OutlineTraits& traits_;
};

constexpr std::pair<Kind, SpriteId> floors[] = {
    {kind::floorwood, spr_floorwood},       {kind::floorwood1, spr_floorwood1},
    {kind::floorwood2, spr_floorwood2},     {kind::floortile, spr_floortile},
    {kind::floortile1, spr_floortile1},     {kind::floortile2, spr_floortile2},
    {kind::floorcarpet, spr_floorcarpet},   {kind::floorcarpet1, spr_floorcarpet1},
    {kind::floorcarpet2, spr_floorcarpet2},
};

constexpr Vec2 horizontal_middle{73, 50};
constexpr Vec2 vertical_middle{50, 70};

constexpr OutlineTraits outlines[] = {
    {kind::prefabhorizontalhouse1outline, spr_prefabhorizontalhouse1outline, kind::househorizontal1, horizontal_middle},
    {kind::prefabhorizontalhouse2outline, spr_prefabhorizontalhouse2outline, kind::househorizontal2, horizontal_middle,
     Vec2{0.32, 0.341}},
    {kind::prefabverticalhouse1outline, spr_prefabverticalhouse1outline, kind::housevertical1, vertical_middle},
    {kind::prefabverticalhouse2outline, spr_prefabverticalhouse2outline, kind::housevertical2, vertical_middle},
};

}  // namespace

void add_houses(Catalog& catalog) {
    for (const auto& [floor, look] : floors) catalog.add<Floor>(floor, look).drawn_on = layer::Floor;
    for (const auto& plan : house_plans()) catalog.add<House>(plan);
    for (const auto& traits : outlines) catalog.add<HouseOutline>(traits);
}

}  // namespace qx
