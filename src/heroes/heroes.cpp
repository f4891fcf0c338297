#include "heroes/heroes.h"

#include "heroes/topics.h"
#include "model/actor.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// Puts the hero of the character page somewhere on its map.
class HeroPlacer : public Actor {
public:
    void on_create() override {
        constexpr Kind choices[] = {kind::jackhero, kind::frank, kind::zoey, kind::marco};
        const int choice = global().hero;
        if (choice < 0 || choice >= std::ssize(choices)) return;
        world().create(choices[choice], random().point({100, 100, 1400, 1400}));
        destroy();
    }
};

}  // namespace

void add_heroes(Catalog& catalog) {
    add_jack(catalog);
    add_frank(catalog);
    add_zoey(catalog);
    add_marco(catalog);
    add_jailer(catalog);
    catalog.add<HeroPlacer>(kind::herocreate);

    add_cooldown_buttons(catalog);
    add_skill_buttons(catalog);
    add_toggle_buttons(catalog);
    add_horde_call(catalog);
    // The fifth slot is empty: it never shows and takes no input.
    catalog.add<Actor>(kind::penetrate);
}

}  // namespace qx
