#include "zombies/pen.h"

#include "effects/effects.h"
#include "support/props.h"
#include "zombies/zombies.h"

namespace qx {

Pen::Pen(std::uint64_t seed) : Scene(among_props<add_effects, add_zombies>(), seed) {}

Instance& Pen::prey(Vec2 at) {
    create(kind::attackhumansshadow, at);
    return create(kind::civilian, at);
}

bool Pen::strike(const Instance& zombie, Kind shot) {
    // A flame needs its hazmat near, and a bullet that sets its own speed must not have left by the time it strikes.
    const Vec2 from = zombie.position() - Vec2{3, 0};
    Instance* hazmat = shot == kind::flame ? &create(kind::hazmat, from - Vec2{6, 0}) : nullptr;
    const Ref ref = create(shot, from).ref();
    run();
    if (hazmat != nullptr) hazmat->destroy();
    Instance* left = game.world.find(ref);
    if (left != nullptr) left->destroy();
    return left != nullptr;
}

void Pen::run_pinned(Instance& zombie, int frames) {
    const Vec2 place = zombie.position();
    while (frames-- > 0) {
        run();
        zombie.move_to(place);
    }
}

}  // namespace qx
