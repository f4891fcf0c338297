// Where material comes from: the piles on a mission's ground, and the camp's generator.

#include <span>

#include "buildings/piece.h"
#include "model/fonts.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "thrive/hint_flash.h"
#include "thrive/topics.h"

namespace qx {
namespace {

// The values are a view and not a copy, so the array behind them must outlive the traits, as the
// constexpr ones below do.
struct PileTraits {
    Kind kind;
    SpriteId look;
    std::span<const int> values;
    // At 1 every pile stays; at 4 about a quarter of those that a map places do.
    int kept_one_in = 1;
};

/// Lies on a mission map until Frank walks over it.
class Pile : public Actor {
public:
    // Only a reference is kept, so the traits must outlive the pile.
    explicit Pile(const PileTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on) { on(kind::frank, &Pile::pay_out); }

    void on_create() override {
        set_image_angle(random().angle());
        set_scale(0.3);
        chooseamount = random().pick(traits_.values);
        if (!random().one_in(kept_one_in())) destroy();
    }

    void on_outside_room() override { destroy(); }

protected:
    // Asked once, from on_create. It is virtual so that the odds can depend on the room as well as
    // on the traits.
    virtual int kept_one_in() const { return traits_.kept_one_in; }

    void pay_out() {
        global().credits += chooseamount;
        destroy();
    }

    // The new spot is not tested here. If it is water too, the water contact moves the pile once
    // more.
    void move_away() { move_to(random().point(world().area().grown(-10))); }

private:
    const PileTraits& traits_;
    int chooseamount = 0;
};

/// Scattered at random, and so has to find dry, open ground by itself.
class Scrap final : public Pile {
public:
    using Pile::Pile;

    static void contacts(Contacts& on) {
        Pile::contacts(on);
        on(kind::water, &Scrap::move_away);
    }

    // Nearby blocks are looked for only here, once; water is dealt with later, by contact.
    void on_create() override {
        Pile::on_create();
        if (nearer_than(kind::block, 2)) move_away();
    }
};

/// The largest pile, and the only one that collectors fetch. The harder the map, the more of them are there.
class Cache final : public Pile {
public:
    using Pile::Pile;

    static void contacts(Contacts& on) {
        Pile::contacts(on);
        on(kind::collector, &Cache::pay_out);
        on(kind::water, &Cache::move_away);
    }

    // The flash has to come after draw_self, or the pile would cover it.
    void on_draw(Canvas& canvas) const override {
        constexpr int hint_to_look_for_wood = 7;
        draw_self(canvas);
        draw_hint_flash(canvas, *this, hint_to_look_for_wood);
    }

private:
    int kept_one_in() const override {
        // Of the caches placed on rm_camp16 about one in 19 stays, on rm_campnewhudson every
        // second one.
        constexpr std::pair<Room, int> odds[] = {
            {rm_camp16, 19}, {rm_camptown, 13}, {rm_camplab, 5}, {rm_campnewhudson, 2}};
        for (const auto& [map, one_in] : odds) {
            if (map == room()) return one_in;
        }
        // A room without a row falls back on the traits, which give no odds for this pile and so
        // keep them all.
        return Pile::kept_one_in();
    }
};

constexpr int scrap_values[] = {1, 2, 3, 4, 5};
constexpr int heap_values[] = {50, 60, 70};
// With the odds from add_material, a placed stack is worth 15 on average, 150 one time in ten. A
// heap comes to the same, 60 one time in four.
constexpr int stack_values[] = {150};
constexpr int cache_values[] = {500, 1000};

/// Yields a little material at long, uneven intervals. Nothing wears it out.
class MaterialGenerator final : public Piece {
public:
    using Piece::Piece;

    // Piece::contacts is not called, so no touch or shot has a handler here.
    static void contacts(Contacts& /*on*/) {}

    void on_create() override {
        Piece::on_create();
        // Away from the camp it is only hidden. The timer below is armed in any room.
        visible = room() == rm_camp;
        // A speed of its own, from half to one and a half times the sprite's, keeps several
        // generators from turning in step.
        set_image_speed(sprite()->speed * random().real(0.5, 1.5));
        // The first wait is at least 6000 frames, 100 seconds at 60 a second; later ones may be as
        // short as 600, or 10 seconds.
        arm(yield, random().real(6000, longest_wait));
    }

    void on_timer(int slot) override {
        // The other slots belong to Piece and must reach it, so the yield slot may not be one that
        // Piece uses.
        if (slot != yield) return Piece::on_timer(slot);
        global().credits += random().real(1, 40);
        arm(yield, random().real(600, longest_wait));
    }

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        constexpr TextStyle countdown{
            .font = GUImenu, .scale = {0.5, 0.5}, .align = Align::centre, .valign = VAlign::middle};
        canvas.text(to_text(frames_left(yield) / 60.0), position(), countdown);
        draw_editing_marks(canvas);
    }

private:
    static constexpr int yield = 5;  ///< a timer slot
    static constexpr double longest_wait = 10'000;

    // During the campaign this does nothing outside the camp, so a generator can't be lost on a
    // mission map.
    void take_down() override {
        if (!global().thrive || room() == rm_camp) destroy();
    }
};

}  // namespace

void add_material(Catalog& catalog) {
    catalog.add<Scrap>(PileTraits{kind::woodmat, spr_woodmat, scrap_values});
    catalog.add<Pile>(PileTraits{kind::woodmatmore, spr_woodmatmore, heap_values, 4});
    catalog.add<Pile>(PileTraits{kind::woodmatevenmore, spr_planksevenmore, stack_values, 10});
    catalog.add<Cache>(PileTraits{kind::woodmatevenmoresuper, spr_woodmatevenmoresuper, cache_values});
    catalog.add<MaterialGenerator>(PieceTraits{
        .kind = kind::matieralgenerator, .look = spr_matgenerator, .health = 6000, .scale = 0.7, .turns = false});
}

}  // namespace qx
