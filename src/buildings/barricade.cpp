/*
 * Defines the barricades, fences and the gate as rows of constants served by one common class,
 * with a subclass where a kind behaves differently. The common class decides what removal pays and
 * whether leaving the room destroys the piece. The fence barricade and the gate also look around
 * on a timer of their own and hand the other timers on to the base. At the end each row is added
 * together with the class that runs it.
 */
#include "buildings/barricade.h"

#include "buildings/topics.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

// Wood fences and gates override this with nothing, so holding does not remove them.
void Barricade::on_hold() {
    remove_by_tool_in_free_play(*this);
}

// Pieces whose row lacks the flag stay in being outside the room.
void Barricade::on_outside_room() {
    if (traits_.lost_outside_room) destroy();
}

// Only in Thrive can removal be refused or paid for. Sandbags with `allowed` unset stay and pay
// nothing; once it is set they add 25 credits and go. In other modes the piece just goes.
void Barricade::take_down() {
    if (global().thrive) {
        if (traits_.heeds_allowed && !allowed) return;
        global().credits += traits_.refund;
    }
    destroy();
}

namespace {

constexpr int look_around_period = 30;

/// Neither drawn nor moved while it is out of view.
class FenceBarricade : public Barricade {
public:
    using Barricade::Barricade;

    void on_create() override {
        Barricade::on_create();
        // The first look comes after one tick, so that a piece created out of view is hidden
        // almost at once.
        arm(look_around, 1);
    }

    void on_timer(int slot) override {
        // The other slots belong to the base class; without this its timers would go unanswered.
        if (slot != look_around) return Barricade::on_timer(slot);
        arm(look_around, look_around_period);
        // The timer is set again before this, seen or not, because it is what brings a hidden
        // piece back. That can take up to 30 ticks after the piece comes into view.
        visible = in_view();
    }

    void on_update() override {
        if (visible) Barricade::on_update();
    }
};

/// Only a sweep of the Remove tool takes it.
class WoodFence : public Barricade {
public:
    using Barricade::Barricade;

    // Empty on purpose: a press must not reach the handler of the base class either.
    void on_press() override {}
    void on_hold() override {}
};

/// Slides open as a vehicle comes near. That is only its picture: its shape stays.
class Gate : public Barricade {
public:
    using Barricade::Barricade;

    void on_create() override {
        Barricade::on_create();
        arm(look_around, 60);
    }

    void on_timer(int slot) override {
        if (slot != look_around) return Barricade::on_timer(slot);
        arm(look_around, look_around_period);
        set_sprite(opened_for(distance_to(kind::vehicles)));
    }

    void on_hold() override {}

private:
    // The nearest limit is tested first, or a vehicle at 40 would already match 75 and get the
    // wrong picture. At 50 it fails 45 and passes 55, which gives the third picture.
    static SpriteId opened_for(double vehicle_distance) {
        if (vehicle_distance <= 45) return spr_barbwiregateleft4;
        if (vehicle_distance <= 55) return spr_barbwiregateleft3;
        if (vehicle_distance <= 75) return spr_barbwiregateleft2;
        return spr_barbwiregateleft1;
    }
};

constexpr Wear sturdy{.per_zombie = 1};
// Both kinds that use these start at 6000, so they lose 3500 before they reach the first value.
constexpr DamageStages light_stages{2500, 2000, 1500, 1000, 500};

constexpr BarricadeTraits barricades[] = {
    {.piece = {.kind = kind::woodplanks,
               .look = Sheet<6>(spr_woodplanks),
               .health = 4000,
               .scale = 0.5,
               .stages = DamageStages{2000, 1500, 1000, 750, 400}},
     .refund = 10,
     .heeds_allowed = false,
     .lost_outside_room = true},
    {.piece =
         {.kind = kind::woodbarricade, .look = Sheet<6>(spr_woodbarricade), .health = 6000, .stages = light_stages},
     .refund = 20,
     .lost_outside_room = true},
    {.piece =
         {.kind = kind::sandbags, .look = Sheet<6>(spr_sandbag), .health = 6000, .scale = 0.7, .stages = light_stages},
     .refund = 25},
    {.piece = {.kind = kind::metalbarricade,
               .look = Sheet<6>(spr_metalbarricade),
               .health = 10000,
               .stages = DamageStages{8000, 6000, 4000, 3000, 1500}},
     .refund = 40},
    {.piece = {.kind = kind::metalfence,
               .look = Sheet<6>(spr_metalbarricade1),
               .health = 8000,
               .stages = DamageStages{7000, 6000, 5000, 3000, 1500}},
     .refund = 50},
};

constexpr BarricadeTraits fence_barricade{.piece = {.kind = kind::fencebarricade,
                                                    .look = Sheet<6>(spr_fencebarricade),
                                                    .health = 8000,
                                                    .stages = DamageStages{7000, 5000, 4000, 3000, 1000},
                                                    .takes_build_angle = false},
                                          .refund = 35};

constexpr BarricadeTraits gate{
    .piece = {.kind = kind::rotategate, .look = spr_barbwiregateleft1, .health = 10000, .scale = 0.7, .wear = sturdy},
    .refund = 50};

// The two fences differ only in kind and pictures. No refund is given, so it stays 0.
constexpr BarricadeTraits wood_fence(Kind kind, Sheet<6> look) {
    return {.piece = {.kind = kind,
                      .look = look,
                      .health = 5000,
                      .scale = std::nullopt,
                      .stages = DamageStages{4000, 3000, 2000, 1000, 500}},
            .lost_outside_room = true};
}

template <class T>
void add(Catalog& catalog, const BarricadeTraits& traits) {
    catalog.add<T>(traits.piece.kind, traits);
}

}  // namespace

// Returned by value, so a caller can change its copy and leave this row as it is.
BarricadeTraits concrete_barricade() {
    return {.piece = {.kind = kind::concretebarricade,
                      .look = Sheet<6>(spr_concretebarricade),
                      .health = 20000,
                      .stages = DamageStages{17000, 14000, 10000, 7000, 4000},
                      .wear = sturdy},
            .refund = 50};
}

void add_barricades(Catalog& catalog) {
    for (const auto& traits : barricades) add<Barricade>(catalog, traits);
    add<Barricade>(catalog, concrete_barricade());
    add<FenceBarricade>(catalog, fence_barricade);
    add<WoodFence>(catalog, wood_fence(kind::woodfenceright, spr_woodfenceright));
    add<WoodFence>(catalog, wood_fence(kind::woodfenceup, spr_woodfenceup));
    add<Gate>(catalog, gate);
}

}  // namespace qx
