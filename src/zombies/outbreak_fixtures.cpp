// What a map may hold to stage its outbreak: the zombie trap, and the clearer that takes the civilians off a spot as
// the map starts.

#include "model/actor.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"

namespace qx {
namespace {

/// Lets out one crowd, a good while after somebody first stepped on it.
class ZombieTrap : public Actor {
public:
    ZombieTrap() { set_look(spr_zombietrapeasy); }

    static void contacts(Contacts& on) { on(kind::humanPC, &ZombieTrap::spring); }

    void on_timer(int /*slot*/) override {
        for (int left = static_cast<int>(random().real(10, 35)); left > 0; --left) {
            const Kind made = random().pick(basic_zombies);
            world().create(made, position() + random().offset(5), layer::Units);
        }
    }

private:
    enum Timer { release };

    void spring() {
        if (!dont_repeat) arm(release, random().real(600, 3600));
        dont_repeat = true;
    }

    bool dont_repeat = false;
};

class CivilianClearer : public Actor {
public:
    CivilianClearer() { set_look(spr_nocivspawner); }

    static void contacts(Contacts& on) { on(kind::civilian, &CivilianClearer::clear_away); }

    void on_create() override { arm(expire, 30); }
    void on_timer(int /*slot*/) override { destroy(); }

private:
    enum Timer { expire };

    void clear_away(Instance& civilian) { civilian.destroy(); }
};

}  // namespace

void add_outbreak_fixtures(Catalog& catalog) {
    catalog.add<ZombieTrap>(kind::zombietrapeasy);
    catalog.add<CivilianClearer>(kind::nocivspawner);
}

}  // namespace qx
