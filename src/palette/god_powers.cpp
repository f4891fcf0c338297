/*
 * Supplies the palette buttons for bombs and for the infection and horde modes. Bombs are ordinary
 * items that arm a spawn code, while the modes flip a flag in the globals through a delayed toggle
 * run by the button's own timers. HordeSwitch adds a third concern, a repeating tick that reads
 * its flag and creates graves. add_god_powers registers them all.
 */
#include "gui/delayed_toggle.h"
#include "gui/item_button.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;

/// Arming a bomb ends infect mode.
class BombItem : public ItemButton {
public:
    using ItemButton::ItemButton;

private:
    // The flag is cleared before the base arms the code, so a bomb is never armed with infect mode
    // still on.
    void act(const Item& item) override {
        global().infectme = false;
        ItemButton::act(item);
    }
};

/// An item that arms nothing, but switches a mode.
class ModeSwitch : public ItemButton {
public:
    // The member pointer lets one class serve any boolean global.
    ModeSwitch(const Item& item, bool MapGlobals::*mode) : ItemButton(item), mode_(mode) {}

    void on_timer(int slot) override { toggle.drive(*this, slot, global().*mode_); }

private:
    // Shared by all switches and constant, so a toggle under way can keep its progress only
    // outside this object.
    static constexpr DelayedToggle toggle{.write_delay = 10};

    // Does not call the base, which is why these items need no code.
    void act(const Item& /*item*/) override { toggle.request(*this); }

    bool MapGlobals::*mode_;
};

/// While its mode is on, it opens a grave somewhere on the map every second.
class HordeSwitch : public ModeSwitch {
public:
    explicit HordeSwitch(const Item& item) : ModeSwitch(item, &MapGlobals::hordemode) {}

    void on_create() override { arm(horde_tick, 30); }

    // Slots other than its own go to ModeSwitch; without that the toggle would never be driven.
    void on_timer(int slot) override {
        if (slot != horde_tick) return ModeSwitch::on_timer(slot);
        // Re-armed before the mode is tested, so the tick goes on while the mode is off. A mode
        // switched on just after a tick waits about 60 frames for its first grave.
        arm(horde_tick, 60);
        // At 999 zombies one more grave opens, at 1000 none.
        if (global().hordemode && world().count(kind::zombie) < full_horde) open_grave();
    }

private:
    // Starts at the first slot the toggle leaves free, so the two timers cannot collide.
    enum Timer { horde_tick = DelayedToggle::first_free_slot };
    static constexpr int full_horde = 1000;

    void open_grave() {
        // Only the size is used, so positions count from 0, 0.
        const Vec2 size = world().area().size();
        const double x = random().integer(0, static_cast<int>(size.x));
        world().create(kind::deadrisehorde, {x, random().real(0, size.y)}, layer::Crater);
    }

    void draw(Canvas& canvas) const override {
        // Read anew at each drawing, so the text follows the flag itself.
        const std::string_view state = global().hordemode ? "Horde Mode = On" : "Horde Mode = Off";
        ModeSwitch::draw(canvas);
        draw_label(canvas, anchor(), {state, {-50, 40}, text_style::plain(0.8, 0.8)});
    }
};

// The nuke alone overrides the padlock, in step with code 41, which is the one bomb row that is
// unlocked in the spawn table.
constexpr Item bomb(Kind kind, int column, int code, std::string_view name, const Icon& look,
                    Lock lock = Lock::padlock) {
    return {.kind = kind,
            .page = bombs,
            .column = column,
            .code = code,
            .lock = lock,
            .icon = look,
            .label = left_label(name, 0.9)};
}

constexpr Item bomb_items[] = {
    bomb(kind::SDBbutton, 1, 42, "SDB", icon(spr_SDB, 0.45)),
    bomb(kind::MDBbutton, 2, 43, "MDB", icon(spr_MDB, 0.45)),
    bomb(kind::BDBbutton, 3, 44, "BDB", icon(spr_HDB, 0.45)),
    bomb(kind::nukespawn, 4, 41, "Nuke", icon(spr_nukeicon, 0.45), Lock::none),
    bomb(kind::minespawn, 5, 45, "Mine", icon(spr_mine, 8)),
};

// clang-format off
constexpr Item infect_mode{
    .kind = kind::infecthuman, .page = infection, .column = 1, .lock = Lock::none,
    .icon = icon(spr_infecticon, 0.45), .label = left_label("Infection", 0.8, 0.8),
    .tooltip = {"This is used to infect any unit you select", "Be careful though, only medics can save",
                "them once infected", "Use the select button!"}};
constexpr Item horde_mode{
    .kind = kind::hordemode, .page = infection, .column = 2, .lock = Lock::none,
    .icon = icon(spr_horde, {1.5, 1.4}), .tooltip = {"Zombies spawn all over the map"}};
// clang-format on

}  // namespace

// ModeSwitch needs a second constructor argument, so its kind is passed separately.
void add_god_powers(Catalog& catalog) {
    for (const Item& item : bomb_items) catalog.add<BombItem>(item);
    catalog.add<ModeSwitch>(infect_mode.kind, infect_mode, &MapGlobals::infectme);
    catalog.add<HordeSwitch>(horde_mode);
}

}  // namespace qx
