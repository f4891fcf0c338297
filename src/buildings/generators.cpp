// Any one generator powers every light of the map. Zombies that touch it drain its `generatorhp`.

#include "buildings/piece.h"
#include "buildings/topics.h"
#include "model/footing.h"
#include "model/remove_tool.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

constexpr double generator_scale = 0.38;

/// Makes a generator of `Base`, whose `death_check` then comes every `CheckPeriod` frames and asks for the reserve.
template <class Base, int CheckPeriod>
class Generating : public Base {
public:
    using Base::Base;

    static void contacts(Contacts& on) {
        on(kind::zombie, &Generating::meet_zombie);
        on(kind::explosionnuke, &Instance::destroy);
    }

    void on_timer(int slot) override {
        if (slot != Obstacle::death_check) return Base::on_timer(slot);
        this->arm(slot, CheckPeriod);
        if (this->generatorhp > 0) return;
        this->destroy();
        if (!this->world().exists(kind::generator)) this->audio().play(sd_powerdown);
    }

private:
    void meet_zombie(Instance& zombie) {
        zombie.set_speed(0);
        step_back_from(zombie, *this, 0.1);
    }
};

/// The player can neither move nor remove it.
class RoomGenerator : public Generating<ObstacleRecord, 60> {
public:
    RoomGenerator() { set_look(spr_generator); }

    void on_create() override {
        wall_health = 1000;
        set_scale(generator_scale);
        arm(Obstacle::death_check, 30);
    }
};

class BuiltGenerator : public Generating<Piece, 120> {
public:
    using Generating::Generating;

    void on_hold() override { remove_by_tool(*this); }
};

}  // namespace

void add_generators(Catalog& catalog) {
    catalog.add<RoomGenerator>(kind::generator);
    catalog.add<BuiltGenerator>(
        PieceTraits{.kind = kind::generatorrotate, .look = spr_generator, .scale = generator_scale, .frame_reach = 20});
}

}  // namespace qx
