// What Roduza's maps hold that does little or nothing.

#include "buildings/barricade.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"

namespace qx {
namespace {

/// It can be worn down and sold off, but not picked up.
class FixedBarricade final : public Barricade {
public:
    using Barricade::Barricade;

    void on_right_press() override {}
};

class Decoration final : public Actor {
public:
    Decoration(SpriteId look, double size) : size_(size) { set_look(look); }

    void on_create() override { set_scale(scale() * size_); }

private:
    double size_;
};

/// Unseen, and has nothing to do but clear one global as its map starts.
template <auto Global>
class Resetter final : public Actor {
public:
    void on_create() override { global().*Global = {}; }
};

constexpr Kind inert_kinds[] = {kind::thrivespawnbarricade, kind::alertinfothrive, kind::thrivecivspawn,
                                kind::thrivemedicspawn,     kind::thriveAPC,       kind::thrivecopspawn,
                                kind::thrivecameraadjust};

}  // namespace

void add_fixtures(Catalog& catalog) {
    BarricadeTraits barricade = concrete_barricade();
    barricade.piece.kind = kind::concretebarricadethrive;
    barricade.piece.takes_build_angle = barricade.piece.turns = false;
    catalog.add<FixedBarricade>(barricade.piece.kind, barricade);

    catalog.add<Decoration>(kind::helipad, SpriteId{spr_helipad}, 1.0);
    catalog.add<Decoration>(kind::medtent, SpriteId{spr_medtent}, 0.5);

    catalog.add<Resetter<&Globals::removethrive>>(kind::removebuttonthrive);
    catalog.add<Resetter<&Globals::damage>>(kind::thrivedamageincrease);
    for (const Kind inert : inert_kinds) catalog.add<Actor>(inert);
}

}  // namespace qx
