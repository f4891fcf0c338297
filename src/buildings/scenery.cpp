#include "buildings/common.h"
#include "buildings/furniture.h"
#include "buildings/topics.h"
#include "model/obstacle_record.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

/// It only stands there. Whatever happens on touching it is the other side's doing.
class Prop : public Actor {
public:
    explicit Prop(SpriteId look) { set_look(look); }
};

class Border : public Prop {
public:
    using Prop::Prop;

    void on_draw(Canvas& canvas) const override { draw_tiled(*this, canvas); }
};

class RemovableProp : public Prop {
public:
    using Prop::Prop;

    void on_press() override { remove_by_tool(*this); }
};

class Tree : public RemovableProp {
public:
    explicit Tree(Sheet<2> look) : RemovableProp(look) {}

    static void contacts(Contacts& on) { on(kind::explosionnuke, &Tree::burn); }

    void on_create() override { set_image_angle(random().angle()); }

private:
    void burn() { set_image_index(1); }
};

/// Lifts while Frank or a collector is under it, together with all the roofs that it joins.
class Roof : public Prop {
public:
    Roof() : Prop(spr_roof1) {}

    static void contacts(Contacts& on) {
        on(kind::frank, &Roof::lift);
        on(kind::collector, &Roof::lift);
    }

    void on_create() override { arm(check, check_period); }

    void on_timer(int /*slot*/) override {
        arm(check, check_period);
        show(!global().debug && !franktouching);
        franktouching = false;
    }

private:
    enum Timer { check = 0 };
    static constexpr int check_period = 30;

    void lift() {
        if (franktouching) return;
        franktouching = true;
        show(false);
        for (Instance* other : world().census().in_box(kind::roof1, bounds())) {
            if (touches(*other)) other->as<Roof>().lift();
        }
    }

    void show(bool shown) {
        if (shown == visible) return;
        visible = shown;
        for (Instance* furniture : world().census().in_box(kind::furnitureP, bounds())) hide_under_roof(*furniture);
    }

    bool franktouching = false;  ///< since the last check
};

/// Makes something solid that a map paints on its ground: a parked car, a silo, a cliff.
class Footprint : public ObstacleRecord {
public:
    Footprint() { set_shape(Shape::upright({10, 10})); }

    void on_create() override {
        painted_at_ = position();
        on_timer(0);
    }

    /// Giants and aircraft shove any block, but the paint stays where it is.
    void on_timer(int slot) override {
        arm(slot, 10);
        wall_health = 1e9;
        if (position() != painted_at_) move_to(painted_at_);
    }

private:
    Vec2 painted_at_;
};

}  // namespace

void add_scenery(Catalog& catalog) {
    catalog.add<Border>(kind::worldborderverticalleft, SpriteId(spr_worldborderverticalleft));
    catalog.add<Border>(kind::worldborderverticalright, SpriteId(spr_worldborderverticalright));
    catalog.add<Border>(kind::worldborderhorizontaltop, SpriteId(spr_worldborderhorizontaltop));
    catalog.add<Border>(kind::worldborderhorizontalbottom, SpriteId(spr_worldborderhorizontalbottom));
    catalog.add<Prop>(kind::barbwire, SpriteId(spr_barbwire));
    catalog.add<Prop>(kind::barbwire1, SpriteId(spr_barbwire1));
    catalog.add<RemovableProp>(kind::rubble, SpriteId(spr_rubble));
    catalog.add<Tree>(kind::tree, Sheet<2>(spr_tree));
    catalog.add<Tree>(kind::tree2, Sheet<2>(spr_tree2));
    catalog.add<Roof>(kind::roof1);
    catalog.add<Footprint>(kind::footprint);
}

}  // namespace qx
