/*
 * Names the pages of the build palette as combinations of menu fields, for buttons to state where
 * they belong.
 */
#pragma once

#include "gui/palette_button.h"

// The map of the build palette.
namespace qx {

namespace build_page {

inline constexpr MenuPage everywhere{.showgui = hud_page::build};
// Differs from the page above by asking for category 0 to be shown.
inline constexpr MenuPage top_row{.showgui = hud_page::build, .showmenucategory = 0};

inline constexpr MenuPage walls_and_barricades{.showgui = hud_page::build, .menucategory = 1};
// Sub-pages derive from their category's page, so a change to its number carries over to them.
inline constexpr MenuPage barricades = walls_and_barricades.sub_page(1);
inline constexpr MenuPage walls = walls_and_barricades.sub_page(2);
inline constexpr MenuPage gates = walls_and_barricades.sub_page(3);

// Objects and lights have no sub-pages here, so their items sit directly on the category's page.
inline constexpr MenuPage objects{.showgui = hud_page::build, .showmenucategory = 1, .menucategory = 2};

inline constexpr MenuPage floors{.showgui = hud_page::build, .menucategory = 3};
inline constexpr MenuPage tiles = floors.sub_page(1);

inline constexpr MenuPage lights{.showgui = hud_page::build, .showmenucategory = 1, .menucategory = 4};

}  // namespace build_page

}  // namespace qx
