#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/session.h"
#include "playtest/words.h"

// The commands are listed in docs/playtest.md.
namespace qx::playtest {

/// Carries out one command and returns its value. Throws std::runtime_error if it fails.
Json execute(Session& session, std::string_view line);

enum class OnError { go_on, stop };

/// Answers each command with a line of JSON. Returns false if it stopped at an error, whose line the answer names.
bool converse(Session& session, std::istream& commands, std::ostream& answers, OnError on_error);

}  // namespace qx::playtest
