#pragma once

#include <span>

#include "playtest/session.h"
#include "playtest/words.h"

namespace qx::playtest {

struct Command {
    std::string_view name;
    /// Takes its arguments off `words`, and leaves its value, if it has one, in `answer`.
    void (*run)(Session& session, Words& words, Json& answer);
};

/// Those that run the game or change it.
std::span<const Command> game_commands();
/// Those that play as a user would.
std::span<const Command> input_commands();
/// Those that only report, and so can stand in `expect` and `await`.
std::span<const Command> queries();

/// The text in the picture: [{"text", "x", "y", "gui"}], with x and y its centre in GUI pixels.
Json drawn_texts(const DrawList& picture);

}  // namespace qx::playtest
