// Graves, which let one zombie out of the ground, and the burrow that a night feeder leaves.

#include <cmath>

#include "effects/fleeting.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie_spawner.h"

namespace qx {
namespace {

constexpr int grave_life = 1800;
constexpr double grave_scale = 0.4;
constexpr int open_frame = 14;

/// With every day that passes, the dead dare to rise nearer.
bool player_is_near(const Actor& grave) {
    // On day 1 this is 400, on day 4 it is 100. The 400.0 keeps the division in floating point.
    return grave.nearer_than(kind::humanPC, 400.0 / grave.global().dayscount);
}

bool human_is_beside(const Actor& grave) {
    return grave.nearer_than(kind::humanP, 100);
}

struct GraveTraits {
    Kind kind;
    // One frame more than open_frame, so that frame 14 is the last and the grave stops wide open.
    Sheet<open_frame + 1> look;
    Kind dweller = no_kind;  ///< none for any of the basic zombies
    bool (*refuses)(const Actor& grave) = nullptr;
    bool drowns = false;
};

class Grave : public Actor {
public:
    explicit Grave(const GraveTraits& traits) : traits_(traits) { set_look(traits.look); }

    // Works from the traits, before any grave exists, so a kind that does not drown never listens
    // for water at all.
    static void contacts(Contacts& on, const GraveTraits& traits) {
        if (traits.drowns) on(kind::water, &Grave::destroy);
    }

    void on_create() override {
        set_scale(grave_scale);
        // A refused grave must leave before its timers are armed, since the second of them would
        // raise a zombie.
        if (traits_.refuses != nullptr && traits_.refuses(*this)) return destroy();
        arm(fill_in, grave_life);
        // Rounded up so that the picture has reached the open frame: at a speed of 0.3, 14 / 0.3
        // is 46.7 and becomes 47.
        arm(open, std::ceil(open_frame / traits_.look->speed));
    }

    // The open timer is not armed again, which is what limits a grave to one zombie. It then lies
    // open until fill_in removes it.
    void on_timer(int slot) override {
        if (slot == fill_in) return destroy();
        set_image_speed(0);
        create_here(zombie_to_raise(*this, traits_.dweller));
    }

private:
    enum Timer { fill_in, open };

    const GraveTraits& traits_;
};

// The rows without a refusal open however near a human is.
constexpr GraveTraits graves[] = {
    {.kind = kind::deadrise, .look = spr_deadrise, .refuses = player_is_near, .drowns = true},
    {.kind = kind::deadrisehorde, .look = spr_deadrisehorde, .refuses = human_is_beside},
    {.kind = kind::deadrisedog, .look = spr_deadrisedog, .dweller = kind::zombiehellhound},
    {.kind = kind::deadrisegiant, .look = spr_deadrisegiant, .dweller = kind::zombietank},
    {.kind = kind::deadrisenightfeeder,
     .look = spr_deadrisenightfeeder,
     .dweller = kind::zombienightfeeder,
     .drowns = true},
};

// It shares the graves' scale and life, so a change to either constant reaches the burrow too.
constexpr FleetingTraits burrow{
    .kind = kind::deadburrow, .look = spr_deadburrow, .scale = grave_scale, .life = grave_life};

}  // namespace

void add_graves(Catalog& catalog) {
    for (const auto& traits : graves) catalog.add<Grave>(traits);
    catalog.add<Fleeting>(burrow);
}

}  // namespace qx
