#pragma once

#include <stdexcept>
#include <vector>

#include "model/game.h"
#include "playtest/words.h"

// Kinds, instances, globals and fields by the names that scripts use. An unknown name is refused.
namespace qx::playtest {

/// A field was asked of a kind that has no instance, which `await` sits out.
struct NoInstance : std::runtime_error {
    explicit NoInstance(const std::string& kind) : std::runtime_error("there is no " + kind) {}
};

Kind kind_named(const std::string& name);

/// What "@17" or a kind's name stands for, oldest first.
std::vector<Instance*> instances_named(Game& game, const std::string& target);

/// `path` is TARGET.NAME. A kind means its oldest instance for reading, and all of them for writing.
Json read_value(Game& game, const std::string& path);
void write_value(Game& game, const std::string& path, const Json& value);

/// A flag counts as 0 or 1.
double to_number(const Json& value);

}  // namespace qx::playtest
