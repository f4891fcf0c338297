/*
 * Makes water an obstacle to whatever touches it, with a different answer for each kind. Blocks
 * are destroyed, walkers are hurt or pushed back, and a chinook is lost only when landing. The
 * answers run on contact and change the other side's record directly, while the water itself
 * changes only its picture.
 */
#include "buildings/common.h"
#include "buildings/topics.h"
#include "model/footing.h"
#include "model/human_record.h"
#include "model/obstacle_record.h"
#include "model/sprites.h"
#include "model/vehicle_record.h"
#include "model/zombie_record.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

/// A block that nothing wears. It hurts and turns back whoever wades in, and nothing can be built on it.
class Water : public ObstacleRecord {
public:
    Water() { set_look(spr_water); }

    static void contacts(Contacts& on) {
        on(kind::zombie, &Water::meet_zombie);
        on(kind::humanPC, &Water::meet_human);
        on(kind::humanPCRaider, &Water::meet_raider);
        on(kind::heliguardchinook, &Water::push_out);
        on(kind::chinook, &Water::meet_chinook);
        on(kind::block, &Water::sink);
        // Water is itself a block, so without this two touching tiles would sink each other.
        on.ignore(kind::water);
        for (const Kind marker : {kind::attackinfectedcivilian, kind::attackmeraiders, kind::attackmeshadowraider1}) {
            on.ignore(marker);
        }
    }

    void on_create() override {
        wall_health = 1e9;
        arm(ripple, 10);
    }

    void on_timer(int /*slot*/) override {
        arm(ripple, 60);
        // Each tile jumps ahead by its own random amount, so neighbours do not ripple in step.
        set_image_index(image_index() + random().real(0, 20));
    }

    void on_draw(Canvas& canvas) const override { draw_tiled(*this, canvas); }

private:
    enum Timer { ripple = 0 };

    void sink(Instance& other) { other.destroy(); }
    void push_out(Instance& wader) { step_back_from(wader, *this, 0.1); }

    void meet_zombie(ZombieRecord& zombie) {
        zombie.find_way_to_prey();
        --zombie.zombie_health;
        zombie.set_direction(zombie.direction() + 180);
        push_out(zombie);
        // Health loss and push go on at every contact, but the random turn happens once, until
        // allowflip is set again elsewhere.
        if (!zombie.allowflip || global().pause) return;
        zombie.face(zombie.image_angle() + random().real(-270, 270));
        zombie.allowflip = false;
    }

    /// One who walks a path on the player's orders swims across.
    void meet_human(HumanRecord& human) {
        if (human.AIactivate) {
            flounder(human);
            if (human.spinonce && human.farther_than(kind::zombie, 3)) turn_back(human);
        }
        // A human with AIactivate who is off any path has already been pushed in flounder, and so
        // is pushed twice.
        if (!human.on_path()) push_out(human);
    }

    void meet_raider(HumanRecord& raider) {
        // A raider without AIactivate is destroyed at once. The others turn back at every contact,
        // as spinonce is not asked here.
        if (!raider.AIactivate) return sink(raider);
        flounder(raider);
        turn_back(raider);
    }

    void flounder(HumanRecord& human) {
        human.human_hp -= 0.1;
        push_out(human);
    }

    void turn_back(HumanRecord& human) {
        // The picture turns by 180 degrees give or take 40, while the movement is exactly
        // reversed.
        human.set_image_angle(human.image_angle() + random().real(140, 220));
        human.set_direction(human.direction() + 180);
        human.spinonce = false;
    }

    void meet_chinook(VehicleRecord& chinook) {
        if (chinook.land) sink(chinook);
    }
};

}  // namespace

void add_water(Catalog& catalog) {
    catalog.add<Water>(kind::water);
}

}  // namespace qx
