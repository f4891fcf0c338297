#pragma once

#include "gui/button.h"
#include "model/fonts.h"
#include "model/sprites.h"
#include "runtime/drawing/draw_styles.h"

// The looks that the HUD's pages share.
namespace qx {

namespace button_style {
inline constexpr ButtonStyle item{.size = {162, 147}, .face = spr_menubuttonselect, .hover_delay = 2};
inline constexpr ButtonStyle tab{.size = {173, 100}, .face = spr_menubutton, .hover_delay = 2};
inline constexpr ButtonStyle tool{.size = {112, 112}, .face = spr_hud2, .hover_delay = 2};
}  // namespace button_style

namespace text_style {

/// The small print, left- and top-aligned.
constexpr TextStyle plain(double across = 1, double down = 1) {
    return {.font = GUImenu, .scale = {across, down}};
}

/// The small print, hanging from the middle of its top edge.
constexpr TextStyle centred(double across = 1, double down = 1) {
    return {.font = GUImenu, .scale = {across, down}, .align = Align::centre};
}

/// Capitals, hanging from the middle of their top edge.
constexpr TextStyle heading(double across, double down, Colour colour = colour::white) {
    return {.font = Titlebuttons, .scale = {across, down}, .colour = colour, .align = Align::centre};
}

/// Capitals in the very middle of a tab.
inline constexpr TextStyle tab{
    .font = Titlebuttons, .scale = {0.3, 0.4}, .align = Align::centre, .valign = VAlign::middle};

}  // namespace text_style

}  // namespace qx
