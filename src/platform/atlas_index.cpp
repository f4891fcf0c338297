/*
 * Parses the sprite atlas's index word by word into pages, sprites and one flat list of frames. A
 * record's first word decides which loop reads it, and a failed check throws, so no half-read
 * index leaves the constructor.
 */
#include "platform/atlas_index.h"

#include <charconv>
#include <stdexcept>

namespace qx {
namespace {

void require(bool sound) {
    if (!sound) throw std::runtime_error("the sprite atlas's index is damaged");
}

class Words {
public:
    explicit Words(std::string_view text) : rest_(text) {}

    /// Empty at the end of the text.
    std::string_view word() {
        constexpr std::string_view blanks = " \r\n";
        // With only blanks left the search gives npos, which min cuts to what remains.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        const std::string_view next = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(next.size());
        return next;
    }

    template <class Number>
    Number number() {
        const std::string_view text = word();
        Number value{};
        require(std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{});
        return value;
    }

    // Braces evaluate their parts from left to right, which keeps the numbers in the order of the
    // text.
    Vec2 point() { return {number<double>(), number<double>()}; }
    Box box() { return {number<double>(), number<double>(), number<double>(), number<double>()}; }

private:
    std::string_view rest_;
};

}  // namespace

AtlasIndex::AtlasIndex(std::string_view text) {
    Words words(text);
    std::string_view record = words.word();
    for (; record == "page"; record = words.word()) {
        pages_.push_back({std::string(words.word()), words.point(), words.point()});
    }
    for (; record == "sprite"; record = words.word()) {
        words.word();  // The name is for people.
        // `first` is where the sprite's frames begin: after a first sprite with 3 frames at 2
        // levels it is 6.
        const Entry entry{static_cast<int>(frames_.size()), words.number<int>(), words.number<int>(),
                          words.number<double>()};
        require(entry.frames > 0 && entry.levels > 0);
        sprites_.push_back(entry);
        for (long long left = static_cast<long long>(entry.frames) * entry.levels; left > 0; --left) {
            require(words.word() == "frame");
            frames_.push_back({words.number<int>(), words.box(), words.box()});
            // A negative page becomes huge in the cast and fails as well.
            require(static_cast<std::size_t>(frames_.back().page) < pages_.size());
        }
    }
    // A word that neither loop took, such as a page after the sprites, is still in `record` and
    // fails.
    require(record.empty() && !pages_.empty());
}

}  // namespace qx
