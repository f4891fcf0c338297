#include "persistence/progress_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "runtime/numbers.h"
#include "runtime/text_layout.h"

namespace qx {
namespace {

struct Entry {
    std::string_view section;
    std::string_view key;
};

// Players' files hold these keys, the repeated last one included.
constexpr Entry entries[] = {
    {"Save1", "05m124',''2y"},  {"Save5", "05m128',''2y"},  {"Save6", "05m129',''2y"},  {"Save7", "05m130',''2y"},
    {"Save8", "05m131',''2y"},  {"Save9", "05m132',''2y"},  {"Save10", "05m133',''2y"}, {"Save11", "05m134',''2y"},
    {"Save12", "05m135',''2y"}, {"Save13", "05m136',''2y"}, {"Save14", "05m137',''2y"}, {"Save15", "05m138',''2y"},
    {"Save16", "05m139',''2y"}, {"Save17", "05m140',''2y"}, {"Save18", "05m140',''2y"},
};

/// Leaves an int room to go on counting.
constexpr double largest_number = 1e9;

constexpr std::string_view base64_digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string to_base64(std::string_view text) {
    std::string coded;
    unsigned bits = 0;
    int held = 0;
    for (const char byte : text) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (held += 8; held >= 6; held -= 6) coded += base64_digits[bits >> (held - 6) & 63];
    }
    if (held > 0) coded += base64_digits[bits << (6 - held) & 63];
    coded.resize((coded.size() + 3) / 4 * 4, '=');
    return coded;
}

/// Empty for what is not base64.
std::string from_base64(std::string_view coded) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const char digit : coded.substr(0, coded.find_last_not_of('=') + 1)) {
        const std::size_t worth = base64_digits.find(digit);
        if (worth == std::string_view::npos) return {};
        bits = bits << 6 | static_cast<unsigned>(worth);
        for (held += 6; held >= 8; held -= 8) text += static_cast<char>(bits >> (held - 8));
    }
    return text;
}

std::string_view trimmed(std::string_view text, std::string_view padding) {
    text.remove_prefix(std::min(text.find_first_not_of(padding), text.size()));
    return text.substr(0, text.find_last_not_of(padding) + 1);
}

double number_in(std::string_view value) {
    const std::string text = from_base64(value);
    const char* const end = text.data() + text.size();
    double number = 0;
    const bool whole_text = std::from_chars(text.data(), end, number).ptr == end;
    return whole_text && std::abs(number) <= largest_number ? number : 0;
}

}  // namespace

std::string encode_progress(Progress progress) {
    std::string bytes;
    for (const auto& [section, key] : entries) {
        bytes += fmt::format("[{}]\r\n{}={}\r\n", section, key, to_base64(to_text(progress[section])));
    }
    return bytes;
}

std::optional<Progress> decode_progress(std::string_view bytes) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    constexpr std::string_view padding = " \t\r\"";
    if (bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());

    Progress progress;
    const Entry* entry = std::end(entries);
    while (!bytes.empty()) {
        const std::string_view line = trimmed(take_line(bytes), padding);
        // The first one, since base64 ends in more of them.
        const std::size_t equals = line.find('=');
        if (line.starts_with('[')) {
            entry = std::ranges::find(entries, trimmed(line, "[]"), &Entry::section);
        } else if (entry != std::end(entries) && equals != std::string_view::npos &&
                   trimmed(line.substr(0, equals), padding) == entry->key) {
            progress[entry->section] = number_in(trimmed(line.substr(equals + 1), padding));
        }
    }
    if (progress.empty()) return std::nullopt;
    return progress;
}

}  // namespace qx
