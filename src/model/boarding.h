#pragma once

#include <array>
#include <string_view>

#include "model/globals.h"

namespace qx {

/// One kind of unit that travels in Roduza's Chinooks, where it is no instance but a count.
struct BoardingRow {
    Kind kind;  ///< the militia's row stands for all of `militia_kinds`
    int TitleGlobals::*count;
    std::string_view section;  ///< of the progress file
};

/// In the order of unloading.
inline constexpr std::array<BoardingRow, 13> boarding_table{{
    {kind::cop, &TitleGlobals::thrivecopcount, "Save6"},
    {kind::copshotgun, &TitleGlobals::thrivecopshotguncount, "Save7"},
    {kind::firefighter, &TitleGlobals::thrivefirefightercount, "Save8"},
    {kind::hazmatflamethrower, &TitleGlobals::thrivehazmatcount, "Save9"},
    {kind::medic, &TitleGlobals::thrivemediccount, "Save10"},
    {kind::military, &TitleGlobals::thrivemilitarycount, "Save11"},
    {kind::militaryrifle, &TitleGlobals::thrivemilitaryriflecount, "Save17"},
    {kind::militaryheavyrpg, &TitleGlobals::thrivemilitaryrpgcount, "Save12"},
    {kind::militarysniper, &TitleGlobals::thrivemilitarysnipercount, "Save13"},
    {kind::civilianmilitia, &TitleGlobals::thrivemilitiacount, "Save14"},
    {kind::swatelite, &TitleGlobals::thriveswatshieldcount, "Save15"},
    {kind::swatelitesmg, &TitleGlobals::thriveswatsmgcount, "Save16"},
    {kind::collector, &TitleGlobals::thrivecollectorcount, "Save18"},
}};

}  // namespace qx
