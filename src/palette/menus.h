/*
 * Gives the menus and categories of the units palette compile-time names, so that tabs, items and
 * settings refer to the same page without repeating its numbers. A menu page fixes the menu
 * number, and its sub-pages are derived from it.
 */
#pragma once

#include "gui/palette_button.h"

// The map of the units palette.
namespace qx {

namespace palette_page {

constexpr MenuPage menu(int number) {
    return {.showgui = hud_page::units, .menucategory = number};
}

// Sets no menu, so it suits buttons that do their own check of the open menu, as the page turners
// do.
inline constexpr MenuPage everywhere{.showgui = hud_page::units};
// Zero is the value that `BackButton` restores, so tabs on this page return when a menu closes.
inline constexpr MenuPage top_row{.showgui = hud_page::units, .showmenucategory = 0};

inline constexpr MenuPage units = menu(1);
// The two pages share a category and differ in the page number, so columns start again at 1 on the
// second.
inline constexpr MenuPage zombies = units.sub_page(1, 1), more_zombies = units.sub_page(1, 2);
inline constexpr MenuPage humans = units.sub_page(2, 1), more_humans = units.sub_page(2, 2);
inline constexpr MenuPage raiders = units.sub_page(3, 1);

inline constexpr MenuPage vehicles = menu(2);
inline constexpr MenuPage cars = vehicles.sub_page(1, 1);
inline constexpr MenuPage aircraft = vehicles.sub_page(2);
inline constexpr MenuPage emplacements = vehicles.sub_page(3);

inline constexpr MenuPage god_powers = menu(3);
inline constexpr MenuPage bombs = god_powers.sub_page(1);
inline constexpr MenuPage infection = god_powers.sub_page(2);

inline constexpr MenuPage settings = menu(4);
inline constexpr MenuPage zombie_settings = settings.sub_page(1);
inline constexpr MenuPage game_settings = settings.sub_page(2);
inline constexpr MenuPage human_settings = settings.sub_page(3);

inline constexpr MenuPage heroes = menu(5);
inline constexpr MenuPage zombie_heroes = heroes.sub_page(1, 1);
inline constexpr MenuPage civil_heroes = heroes.sub_page(2, 1);

}  // namespace palette_page

}  // namespace qx
