// The page "In-Game Help" of the unit palette, where material buys help in the field.

#include "gui/gui_button.h"
#include "gui/label.h"
#include "gui/sign.h"
#include "gui/styles.h"
#include "model/operations.h"
#include "model/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"

namespace qx {
namespace {

// The menu category that ties the page together: ShopTab sets it, and the offers show themselves
// only under it.
constexpr int shop_tab = 10;

// It stands among the tabs of category 0. A press changes the category, so the tab hides itself
// and the offers take its place.
class ShopTab final : public GuiButton {
public:
    ShopTab() : GuiButton(button_style::tab.with_delay(10)) {}

    Vec2 anchor() const override { return {global().tabx1, global().taby1}; }
    bool shown() const override { return global().showgui == hud_page::units && global().showmenucategory == 0; }

private:
    void press() override {
        hold_units(game());
        global().spawn = 0;
        global().menucategory = global().showmenucategory = shop_tab;
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_signed_label(canvas, Sign::help, anchor(), {.text = "In-Game Help", .style = text_style::tab});
    }
};

struct Offer {
    Kind kind;
    int column;
    std::string_view label;
    double price;
    double threshold;  ///< the material that it asks to see, which is less: the rest is lent
    std::array<SpriteId, 2> icon;
    Tooltip tooltip;
};

// Leaves to its subclasses what is bought, and keeps to itself when an offer shows, reacts and is
// paid for.
class OfferButton : public GuiButton {
public:
    explicit OfferButton(const Offer& offer) : GuiButton(button_style::item), offer_(offer) {}

    Vec2 anchor() const override { return {Anchors::item_x(offer_.column), global().y2}; }
    // The threshold is tested and not the price, so a purchase can leave a debt. With 60 in hand
    // the turret, at 75, can still be bought and leaves -15.
    bool reacts() const override { return shown() && global().credits >= offer_.threshold; }

    // The offers are on the first page only, so both the category and the page must fit.
    bool shown() const override {
        return global().showgui == hud_page::units && global().menucategory == shop_tab && global().page == 1;
    }

private:
    /// False if there was no way to, and so nothing to pay for.
    virtual bool deliver() = 0;

    // Delivery comes before payment, because only deliver can tell whether there is anything to
    // charge for. The units are freed either way.
    void press() override {
        global().spawn = 0;
        if (deliver()) global().credits -= offer_.price;
        free_units(game());
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        for (const SpriteId part : offer_.icon) canvas.sprite(part, anchor(), {.scale = {3, 3}});
        canvas.text(offer_.label, anchor() + Vec2{0, 40}, text_style::centred());
        canvas.text("$" + to_text(offer_.price), anchor() - Vec2{0, 80}, text_style::centred(2, 2));
        if (wants_tooltip()) draw_tooltip(canvas, global(), offer_.tooltip);
    }

    // A reference, so an offer must outlive its button; the two below are constants of the
    // program.
    const Offer& offer_;
};

class TurretButton final : public OfferButton {
public:
    using OfferButton::OfferButton;

private:
    // Without Frank on the map there is no place for the turret, so it reports false and press
    // takes nothing.
    bool deliver() override {
        const Instance* frank = world().first(kind::frank);
        if (frank == nullptr) return false;
        world().create(kind::turretthriveteir2, frank->position(), layer::Units);
        audio().play(sd_turretclick);
        return true;
    }
};

/// Once a mission. It is the pickup Chinook that posts the guards.
class BackupButton final : public OfferButton {
public:
    using OfferButton::OfferButton;

    // OfferButton::reacts asks shown, so once used the button is not only hidden but also deaf to
    // presses.
    bool shown() const override { return canuseonce && OfferButton::shown(); }

private:
    // Only raises a flag. PickupChinook::on_update finds it, clears it and sets four guards around
    // itself, wherever it stands by then. The price is taken at once.
    bool deliver() override {
        deselect_everything(game());
        global().chopperbackup = true;
        canuseonce = false;
        return true;
    }

    // Kept in the button and not in the globals, so a newly created button offers the backup
    // again.
    bool canuseonce = true;
};

// A buyer with exactly the threshold of 50 ends at -25.
constexpr Offer turret{.kind = kind::turretspawn,
                       .column = 1,
                       .label = "Turret Spawn",
                       .price = 75,
                       .threshold = 50,
                       .icon = {spr_turrettier2, spr_turrettier2top},
                       .tooltip = {"Sets up an auto turret where Frank stands"}};

// Here the most that can be lent is 100: a buyer with 300 pays 400 and ends at -100.
constexpr Offer backup{.kind = kind::chopperbackup,
                       .column = 2,
                       .label = "Exfil Backup ",
                       .price = 400,
                       .threshold = 300,
                       .icon = {spr_soldierheli},
                       .tooltip = {"Calls in backup at the Exfil"}};

}  // namespace

// The kinds of the two offers come from their rows; the tab has no row, so its kind is named here.
void add_shop(Catalog& catalog) {
    catalog.add<ShopTab>(kind::insidethrivehelp);
    catalog.add<TurretButton>(turret);
    catalog.add<BackupButton>(backup);
}

}  // namespace qx
