/*
 * Contacts only lower `hp`; a timer that arms itself again looks at it later and destroys the
 * piece, so a spent piece can stand until the next check. Furniture adds to this a stumble for
 * zombies, damage from nuclear blasts, removal by the player and hiding under roofs. The explosive
 * barrel hooks into the same check to burst when it goes.
 */
#include "buildings/furniture.h"

#include <optional>

#include "buildings/topics.h"
#include "model/explosions.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

struct FurnitureTraits {
    Kind kind;
    SpriteId look;
    std::optional<double> scale{};  ///< in place of the map's
};

/// Zombies wear it down, and it goes at a check that finds it spent.
class Breakable : public Actor {
public:
    Breakable(SpriteId look, int check_period) : check_period_(check_period) { set_look(look); }

    static void contacts(Contacts& on) { on(kind::zombie, &Breakable::wear); }

    void on_create() override { arm(death_check, 30); }

    // The slot is ignored because `death_check` is the only timer armed here. The first check
    // comes 30 frames after creation, and the later ones follow at `check_period_`.
    void on_timer(int /*slot*/) override {
        arm(death_check, check_period_);
        if (hp <= 0) destroy();
    }

protected:
    void wear() { --hp; }

    double hp = 100;

private:
    enum Timer { death_check = 6 };

    int check_period_;
};

class Furniture : public Breakable {
public:
    explicit Furniture(const FurnitureTraits& traits) : Breakable(traits.look, 120), traits_(traits) {}

    // This names its own handler for zombies in place of the one in `Breakable`, which is why
    // `trip` has to call `wear` itself.
    static void contacts(Contacts& on) {
        on(kind::zombie, &Furniture::trip);
        on(kind::explosionnuke, &Furniture::meet_blast);
    }

    void on_create() override {
        Breakable::on_create();
        if (traits_.scale) set_scale(*traits_.scale);
        // This follows the scaling because the roof test uses the bounds of the piece.
        hide_under_roof(*this);
    }

    void on_hold() override { remove_by_tool_in_free_play(*this); }

private:
    void trip(Instance& zombie) {
        wear();
        // The zombie all but stops, faces a random way and gives up its path, so it does not keep
        // pushing along the old route.
        zombie.set_speed(-0.01);
        zombie.set_direction(random().angle());
        zombie.end_path();
    }

    void meet_blast() {
        // A contact takes at most 10 of the 100 `hp`, so a blast needs at least ten of them to
        // spend an unworn piece.
        if (global().destructible) hp -= random().real(0.1, 10);
    }

    const FurnitureTraits& traits_;
};

class ExplosiveBarrel : public Furniture {
public:
    using Furniture::Furniture;

    void on_timer(int slot) override {
        Furniture::on_timer(slot);
        // The base check has to run first, since it is what destroys a spent barrel. Taking a
        // barrel away with the tool goes through `on_hold` and not through here.
        if (removed()) burst_into_flames(*this);
    }
};

constexpr FurnitureTraits furniture[] = {
    {kind::barrel, spr_barrel, 0.5},
    {kind::barrel1, spr_barrel1, 0.5},
    {kind::crate, spr_crate, 0.5},
    {kind::crate1, spr_crate1, 0.5},
    {kind::rustybarrel, spr_rustybarrel, 0.5},
    {kind::armchair, spr_armchair},
    {kind::bath, spr_bath},
    {kind::bed, spr_bed},
    {kind::bench, spr_bench},
    {kind::bin, spr_bin},
    {kind::boulder, spr_boulder},
    {kind::cabinet, spr_cabinet},
    {kind::cellbars, spr_cellbars},
    {kind::chair, spr_chair},
    {kind::checkout, spr_checkout},
    {kind::coffeetable, spr_coffeetable},
    {kind::console, spr_console},
    {kind::container, spr_container},
    {kind::cot, spr_cot},
    {kind::counter, spr_counter},
    {kind::desk, spr_desk},
    {kind::dumpster, spr_dumpster},
    {kind::fountain, spr_fountain},
    {kind::fridge, spr_fridge},
    {kind::fuelpump, spr_fuelpump},
    {kind::gravestone, spr_gravestone},
    {kind::hospitalbed, spr_hospitalbed},
    {kind::hydrant, spr_hydrant},
    {kind::labbench, spr_labbench},
    {kind::locker, spr_locker},
    {kind::logpile, spr_logpile},
    {kind::longtable, spr_longtable},
    {kind::mailbox, spr_mailbox},
    {kind::nightstand, spr_nightstand},
    {kind::pallet, spr_pallet},
    {kind::picnictable, spr_picnictable},
    {kind::plant, spr_plant},
    {kind::roadblock, spr_roadblock},
    {kind::server, spr_server},
    {kind::shelf, spr_shelf},
    {kind::shopshelf, spr_shopshelf},
    {kind::sink, spr_sink},
    {kind::sofa, spr_sofa},
    {kind::specimentank, spr_specimentank},
    {kind::stove, spr_stove},
    {kind::surgerytable, spr_surgerytable},
    {kind::table, spr_table},
    {kind::tent, spr_tent},
    {kind::toilet, spr_toilet},
    {kind::tyres, spr_tyres},
    {kind::vendingmachine, spr_vendingmachine},
    {kind::wardrobe, spr_wardrobe},
    {kind::washbasin, spr_washbasin},
};

}  // namespace

void hide_under_roof(Instance& piece) {
    // The box search only gathers candidates, and `touches` then decides. With no roof left over
    // it the piece is shown again, so the same call serves for roofs that come and roofs that go.
    const auto covers = [&](const Instance* roof) { return roof->visible && roof->touches(piece); };
    piece.visible = std::ranges::none_of(piece.world().census().in_box(kind::roof1, piece.bounds()), covers);
}

void add_furniture(Catalog& catalog) {
    for (const auto& traits : furniture) catalog.add<Furniture>(traits);
    catalog.add<ExplosiveBarrel>(FurnitureTraits{kind::rustybarrel1, spr_rustybarrel1, 0.5});
    // The television is a plain `Breakable` checked every 20 frames: it neither trips zombies nor
    // hides under roofs, and the remove tool has no handler here.
    catalog.add<Breakable>(kind::tv1, SpriteId(spr_tv1), 20);
}

}  // namespace qx
