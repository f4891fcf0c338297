// The camp's pads, which turn material into units.

#include "model/actor.h"
#include "model/fonts.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"

namespace qx {
namespace {

struct PadTraits {
    Kind kind;
    SpriteId look;
    double price;
    Kind unit;
};

// Two of the pads are named after another soldier than the one they show and sell.
constexpr PadTraits pads[] = {
    {kind::buymedicright, spr_buymedicright, 200, kind::medic},
    {kind::buySoldierright, spr_buySoldierright, 400, kind::military},
    {kind::buySoldierrpgright, spr_buySoldierrpgright, 500, kind::militarysniper},
    {kind::buySoldiersniperright, spr_buySoldiersniperright, 500, kind::militaryrifle},
    {kind::buySwatsmg, spr_buySwatsmg, 600, kind::swatelitesmg},
};

/// Sells Frank one unit, and the next only when he has stayed off it for a while.
class BuyPad final : public Actor {
public:
    explicit BuyPad(const PadTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on) { on(kind::frank, &BuyPad::offer); }

    void on_timer(int /*slot*/) override {
        if (--waitfortimer > 0) arm(idle, idle_period);
    }

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        constexpr TextStyle price{
            .font = GUImenu, .scale = {0.3, 0.3}, .align = Align::centre, .valign = VAlign::middle};
        canvas.text(to_text(traits_.price) + " Material", position(), price);
    }

private:
    enum Timer { idle };
    static constexpr int idle_period = 120;

    void offer() {
        arm(idle, idle_period);
        if (waitfortimer > 0 || global().credits <= traits_.price) return;
        waitfortimer = 10;
        create_here(traits_.unit, layer::Units);
        global().credits -= traits_.price;
    }

    const PadTraits& traits_;
    int waitfortimer = 0;  ///< idle periods until it sells again
};

}  // namespace

void add_buy_pads(Catalog& catalog) {
    for (const PadTraits& pad : pads) catalog.add<BuyPad>(pad);
}

}  // namespace qx
