#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/globals.h"

namespace qx::playtest {

using GlobalMember = std::variant<bool Globals::*, int Globals::*, double Globals::*, std::string Globals::*>;

/// The global of that name, if it holds a flag, a number or a text.
std::optional<GlobalMember> find_global(std::string_view name);

}  // namespace qx::playtest
