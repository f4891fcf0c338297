/*
 * Offers numbered save slots and a camp save, each opened when its button is released. The shared
 * release handler stops the title music and clicks, then calls the virtual open(), which picks
 * between loading a slot and entering Roduza. The camp button opens nothing when no camp is saved.
 */
#include "frontend/departure.h"
#include "frontend/topics.h"
#include "gui/room_button.h"
#include "model/fonts.h"
#include "model/soundtrack.h"
#include "model/sprites.h"
#include "persistence/camp.h"
#include "persistence/slots.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

class SlotButton : public RoomButton {
public:
    explicit SlotButton(int slot) : RoomButton(spr_titlesettingsbutton), slot_(slot) {}

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        // Drawn first, so that the coloured text, a little lower and to the right, lies over it.
        if (has_shadow()) draw_name(canvas, {-68, -20}, colour::black);
        draw_name(canvas, {-67, -18}, Colour::rgb(154, 122, 37));
    }

private:
    virtual bool has_shadow() const { return true; }
    virtual void open() { open_slot(game(), slot_); }

    void release() override {
        stop_title_music(audio());
        click();
        open();
    }

    void draw_name(Canvas& canvas, Vec2 offset, Colour ink) const {
        canvas.text("Save# " + std::to_string(slot_), position() + offset,
                    {.font = Titlebuttons, .scale = {0.5, 0.5}, .colour = ink});
    }

    int slot_;
};

class CampSlotButton final : public SlotButton {
public:
    // The 1 serves the label alone, since open() is overridden here.
    CampSlotButton() : SlotButton(1) {}

private:
    bool has_shadow() const override { return false; }

    void open() override {
        if (camp_is_saved(game())) enter_roduza(game(), true);
    }
};

}  // namespace

void add_load_page(Catalog& catalog) {
    int slot = 0;
    for (const Kind button : {kind::titleLoadgamebutton, kind::titleLoadgamebutton1, kind::titleLoadgamebutton2,
                              kind::titleLoadgamebutton3}) {
        // Raised before use: the buttons get slots 1 to 4 in list order.
        catalog.add<SlotButton>(button, ++slot);
    }
    catalog.add<CampSlotButton>(kind::titleLoadgamebuttonthrive);
}

}  // namespace qx
