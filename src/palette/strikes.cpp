#include <algorithm>

#include "model/jet_record.h"
#include "model/shadow.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

struct Carpet {
    int timer;
    Kind marker;
    Kind blast;
};

constexpr Carpet carpets[] = {
    {1, kind::bombsmall, kind::sdbexplosion},
    {2, kind::bombmedium, kind::mdbexplosion},
    {3, kind::bombhuge, kind::hdbexplosion},
};

/// Crosses the map along the row of the marker that called it, and lays a carpet of blasts behind any that it meets.
class Bomber : public JetRecord {
public:
    Bomber() { set_look(spr_f35); }

    static void contacts(Contacts& on) {
        for (const Carpet& carpet : carpets) on(carpet.marker, &Bomber::pass_marker, carpet.timer);
    }

    void on_create() override {
        set_scale(0.4);
        set_image_speed(3);
        // Never more than its own length a frame: called during a stall, it would jump over its marker.
        set_speed(std::min(10 * global().delta_factor, bounds().width()));
        audio().play(SD_F35);
        arm(may_leave, 60);
    }

    void on_timer(int slot) override {
        if (slot == may_leave) destroyme_ = true;
        for (const Carpet& carpet : carpets) {
            if (slot == carpet.timer) drop(carpet);
        }
    }

    void on_outside_room() override {
        if (destroyme_) destroy();
    }

    void on_draw(Canvas& canvas) const override {
        draw_shadow(canvas, *this, 60, 0.5);
        draw_self(canvas);
    }

private:
    enum Timer { may_leave };
    static constexpr int carpet_period = 10;

    void pass_marker(Instance& /*marker*/, int timer) { arm(timer, carpet_period); }

    void drop(const Carpet& carpet) {
        if (carpetamount_-- > 0) arm(carpet.timer, carpet_period);
        create_here(carpet.blast, layer::Explosions);
    }

    int carpetamount_ = 5;    ///< blasts to come after the next
    bool destroyme_ = false;  ///< it starts outside the room, so at first it must stay
};

/// Closes in on its point, and becomes the nuclear blast.
class NukeTarget : public Actor {
public:
    NukeTarget() { set_look(spr_targetnuke); }

    void on_update() override {
        const double size = scale().x - 0.003 * global().delta_factor;
        set_scale(size);
        set_image_speed(sprite()->speed * global().delta_factor);
        if (!playsound_ && size < 0.69) {
            playsound_ = true;
            audio().play(sd_nukeexplode);
        }
        if (size < 0.001) {
            destroy();
            create_here(kind::explosionnuke, layer::Explosions);
        }
    }

private:
    bool playsound_ = false;  ///< its sound has started
};

}  // namespace

void add_strikes(Catalog& catalog) {
    catalog.add<Bomber>(kind::F35);
    catalog.add<NukeTarget>(kind::targetnuke);
}

}  // namespace qx
