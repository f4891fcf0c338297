// What waits to blow up: grenades, the land mine and the marks of air strikes.

#include "effects/topics.h"
#include "model/explosions.h"
#include "model/jet_record.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

// Blows up when its fuse runs out, whether it is still moving or not.
class Grenade : public Actor {
public:
    explicit Grenade(SpriteId look) { set_look(look); }

    void on_create() override {
        set_scale(0.3);
        arm(fuse, 300);
    }

    void on_timer(int /*slot*/) override { burst_into_flames(*this); }

    void on_update() override {
        // A grenade at rest neither turns nor slows further.
        if (!above(speed(), 0)) return;
        set_image_angle(image_angle() + global().delta_factor);
        // Loses 0.005 in a nominal frame, and the floor of 0 keeps it from creeping backwards.
        // Thrown at 2, it would need 400 frames to stop, so at the nominal rate it still moves at
        // 0.5 when the fuse of 300 ends.
        set_speed(std::max(speed() - 0.005 * global().delta_factor, 0.0));
    }

private:
    enum Timer { fuse };
};

// Contact only halts this grenade where it is; the fuse inherited from Grenade still decides when
// it blows up.
class SoldierGrenade : public Grenade {
public:
    using Grenade::Grenade;

    static void contacts(Contacts& on) {
        on(kind::zombie, &SoldierGrenade::drop);
        on(kind::humanPCRaider, &SoldierGrenade::meet_raider);
    }

    void on_create() override {
        // Arms the fuse and sets the scale; without this call the grenade would never go off.
        Grenade::on_create();
        set_speed(2);
    }

private:
    void drop() { set_speed(0); }

    // In peace mode it flies on past raiders, while zombies stop it in either mode.
    void meet_raider() {
        if (!global().peacemode) drop();
    }
};

// Has no fuse: it lies until a zombie touches it, or a raider outside peace mode, or until a press
// hands it to the remove tool.
class LandMine : public Actor {
public:
    LandMine() { set_look(spr_mine); }

    static void contacts(Contacts& on) {
        on(kind::zombie, &LandMine::go_off);
        on(kind::raiderbasic, &LandMine::meet_raider);
    }

    void on_create() override { set_scale(0.5); }

    void on_press() override { remove_by_tool(*this); }

private:
    void go_off() { burst_into_flames(*this); }

    void meet_raider() {
        if (!global().peacemode) go_off();
    }
};

struct AirStrikeTraits {
    Kind kind;
    SpriteId look;
    Kind blast;
};

/// Calls a jet along its own row, and becomes a blast under the first one that still carries its bomb.
class AirStrike : public Actor {
public:
    explicit AirStrike(const AirStrikeTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on) { on(kind::F35, &AirStrike::meet_jet); }

    void on_create() override {
        // The mark's lifetime follows the room: one 4000 wide gives it 2000 frames to be met by a
        // jet.
        arm(expire, world().area().width() / 2);
        // Starts 200 beyond the left edge at the mark's own height, so that its path leads over
        // the mark.
        world().create(kind::F35, {-200, position().y});
    }

    void on_timer(int /*slot*/) override { destroy(); }
    // Set anew in each update because delta_factor changes with the frame's length.
    void on_update() override { set_image_speed(traits_.look->speed * global().delta_factor); }
    void on_outside_room() override { destroy(); }

private:
    enum Timer { expire };

    void meet_jet(JetRecord& jet) {
        // Going by its use here, the flag is true while the bomb is still aboard.
        if (!jet.dropped) return;
        // Cleared so that the same jet cannot set off another mark further along the row.
        jet.dropped = false;
        destroy();
        // Runs after destroy, so it needs the actor's position to remain readable until this
        // method returns.
        create_here(traits_.blast);
    }

    const AirStrikeTraits& traits_;
};

constexpr AirStrikeTraits air_strikes[] = {
    {kind::bombsmall, spr_bombsmall, kind::sdbexplosion},
    {kind::bombmedium, spr_bombmedium, kind::mdbexplosion},
    {kind::bombhuge, spr_bombhuge, kind::hdbexplosion},
};

}  // namespace

void add_bombs(Catalog& catalog) {
    catalog.add<Grenade>(kind::grenadebomb, SpriteId(spr_grenadebomb));
    catalog.add<SoldierGrenade>(kind::grenadebombsoldier, SpriteId(spr_grenadebombsoldier));
    catalog.add<LandMine>(kind::minebomb);
    for (const auto& traits : air_strikes) catalog.add<AirStrike>(traits);
}

}  // namespace qx
