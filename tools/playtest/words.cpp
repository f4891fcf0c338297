/*
 * Consumes a command's line from left to right, one argument at a time. Words keeps only a view of
 * the unread part, so the line's characters must outlive it, and word trims the blanks after what
 * it takes so that the next word starts at the front.
 */
#include "playtest/words.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace qx::playtest {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text both searches give npos: min caps the first at the size, and adding 1 wraps
    // the second to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

void refuse(const std::string& reason) {
    throw std::runtime_error(reason);
}

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

std::string Words::word() {
    if (empty()) refuse("the command needs more arguments");
    std::string word(peek());
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

bool Words::take(std::string_view wanted) {
    if (peek() != wanted) return false;
    word();
    return true;
}

bool Words::either(std::string_view yes, std::string_view no) {
    if (take(yes)) return true;
    if (!take(no)) refuse("expected " + std::string(yes) + " or " + std::string(no));
    return false;
}

double Words::number() {
    const std::string digits = word();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing must reach the terminating null, so 12abc is refused. from_chars accepts inf and
    // nan, hence isfinite.
    if (error != std::errc{} || *end != '\0' || !std::isfinite(number)) refuse("not a number: " + digits);
    return number;
}

int Words::whole(int least, int most) {
    const double given = number();
    if (given != std::floor(given) || given < least || given > most) {
        refuse("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<int>(given);
}

Vec2 Words::point() {
    // Braces evaluate from left to right, so x is read before y.
    return {number(), number()};
}

std::string Words::text() {
    if (empty()) refuse("the command needs more arguments");
    return std::string(std::exchange(rest_, {}));
}

Json Words::value() {
    const std::string source = text();
    // With exceptions off, a failed parse gives a discarded value: true becomes a flag, while an
    // unquoted name stays text.
    const Json parsed = Json::parse(source, nullptr, false);
    return parsed.is_discarded() ? Json(source) : parsed;
}

void Words::end() const {
    if (!empty()) refuse("unexpected: " + std::string(rest_));
}

}  // namespace qx::playtest
