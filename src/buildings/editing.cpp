/*
 * Keeps an edited object's `selected` in step with the global editing flags, and draws its frame
 * and hint.
 */
#include "buildings/editing.h"

#include "model/fonts.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void open_build_tools(Globals& global) {
    global.barricadeselected = true;
    global.showgui = hud_page::build;
}

void start_drag(Actor& dragged) {
    dragged.selected = editing::dragged;
    dragged.global().dragging = 1;
}

// Does more than undo `start_drag`: it also clears `barricadeselected`, which `open_build_tools`
// sets. `showgui` is left alone, so the build page stays.
void end_drag(Actor& dragged) {
    dragged.selected = editing::idle;
    dragged.global().dragging = 0;
    dragged.global().barricadeselected = false;
}

void draw_editing_frame(const Instance& edited, double reach, Canvas& canvas) {
    const Colour colour = edited.selected == editing::dragged ? Colour::rgb(0, 246, 255) : Colour::rgb(255, 242, 0);
    canvas.rectangle(Box::around(edited.position(), {reach, reach}), {.colour = colour, .outline = true});
}

void draw_editing_hint(std::string_view text, Vec2 at, double scale, Canvas& canvas) {
    canvas.text(text, at, {.font = GUImenu, .scale = {scale, scale}, .colour = Colour::rgb(255, 233, 0)});
}

}  // namespace qx
