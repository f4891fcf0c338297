#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace qx::playtest {

using Json = nlohmann::ordered_json;

/// Fails the current command.
[[noreturn]] void refuse(const std::string& reason);

/// What is left of a command's line. Whatever is missing or malformed is refused.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string word();
    /// Takes the next word if it is this one.
    bool take(std::string_view word);
    /// Whether the next word is `yes`; it must be that or `no`.
    bool either(std::string_view yes, std::string_view no);
    double number();
    int whole(int least, int most = INT32_MAX);
    Vec2 point();
    /// All that is left.
    std::string text();
    /// All that is left, as JSON. What is no JSON counts as a string, so names need no quotes.
    Json value();
    /// Refuses anything that is left.
    void end() const;

private:
    std::string_view peek() const { return rest_.substr(0, rest_.find_first_of(" \t")); }

    std::string_view rest_;
};

}  // namespace qx::playtest
