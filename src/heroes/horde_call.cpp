// The Jailer's call: a marker that the player drags off its button, and that zombies then walk to.

#include "heroes/ability_button.h"
#include "heroes/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

constexpr Ability horde_call{
    .kind = kind::horde, .shown = row_of<kind::jailer>, .icon = spr_hudfarleftbuttonfollowjailer};

class HordeButton : public AbilityButton {
public:
    using AbilityButton::AbilityButton;

    void on_release_anywhere(MouseButton released) override {
        if (released != MouseButton::left || !global().horde) return;
        global().horde = false;
        world().destroy_all(kind::attackherezombies);
        // Beside the finger, where the preview showed it.
        world().create(kind::attackherezombies, pointer() + Vec2{25, global().zoombuild});
    }

protected:
    void use() override { global().horde = true; }
};

/// Holding it for a second takes it away.
class HordeMarker : public Actor {
public:
    HordeMarker() { set_look(spr_attackherezombies); }

    void on_create() override { set_scale(2); }
    void on_release() override { destroyme_ = frames_to_hold; }

    void on_hold() override {
        if (--destroyme_ <= 0) destroy();
    }

private:
    static constexpr int frames_to_hold = 60;

    int destroyme_ = frames_to_hold;
};

}  // namespace

void add_horde_call(Catalog& catalog) {
    catalog.add<HordeButton>(horde_call);
    catalog.add<HordeMarker>(kind::attackherezombies);
}

}  // namespace qx
