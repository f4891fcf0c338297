/*
 * A press goes through `choose`, which arms the item's code by way of `act`; drawing builds up
 * from the face to the tooltip.
 */
#include "gui/item_button.h"

#include "model/operations.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void ItemButton::choose(const Item& item) {
    // Cleared before `act`, so that an override which sets no code leaves nothing armed.
    global().spawn = 0;
    deselect_everything(game());
    act(item);
    free_units(game());
    if (item.ends_tutorial_step) item.tutorial.pass(global());
}

void ItemButton::act(const Item& item) {
    global().spawn = item.code;
    if (item.drags) global().dragging = 1;
}

void ItemButton::draw_item(Canvas& canvas, const Item& item, Button part, Vec2 centre) const {
    // `part` is a copy, so the padlocked face lasts for this drawing and the usual one returns on
    // unlocking.
    if (locked() && item.lock == Lock::padlock) part.style.face = spr_menubuttonselectfreemium;
    part.draw(canvas, centre);
    item.tutorial.draw(canvas, global(), spr_menubuttonselect, centre);

    const Icon shown_icon = picture(item);
    for (const SpriteId sprite : {shown_icon.sprite, shown_icon.top}) {
        canvas.sprite(sprite, centre + shown_icon.offset, shown_icon.style);
    }
    draw_label(canvas, centre, item.label);
    if (global().tooltips && part.mouse_over && !locked()) draw_tooltip(canvas, global(), item.tooltip);
}

}  // namespace qx
