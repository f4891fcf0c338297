/*
 * Stores the progress as INI text whose values are decimal numbers in base64, and reads it back.
 * Both directions walk the same table of entries, so a section added there is written and read
 * alike.
 */
#include "persistence/progress_file.h"

// With these the header is the whole library, and there is nothing to link.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>

#include "runtime/numbers.h"

namespace qx {
namespace {

struct Entry {
    const char* section;
    const char* key;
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
        // Gives out a digit as soon as six bits are held. For "5", bits 00110101, that is 13 or N;
        // the remaining 01 is filled up to 010000, 16 or Q, and padding makes it "NQ==".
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
    // For text of nothing but padding, npos + 1 wraps round to 0 and leaves nothing to decode.
    for (const char digit : coded.substr(0, coded.find_last_not_of('=') + 1)) {
        const std::size_t worth = base64_digits.find(digit);
        if (worth == std::string_view::npos) return {};
        bits = bits << 6 | static_cast<unsigned>(worth);
        // Bits left over at the end, fewer than eight, are only filling and are dropped: "NQ"
        // gives twelve bits, of which eight make "5".
        for (held += 6; held >= 8; held -= 8) text += static_cast<char>(bits >> (held - 8));
    }
    return text;
}

double number_in(std::string_view value) {
    const std::string text = from_base64(value);
    const char* const end = text.data() + text.size();
    double number = 0;
    // The number must take up the whole text, so "12a" counts as 0. So do empty text, one that is
    // not a number and one beyond the bound.
    const bool whole_text = std::from_chars(text.data(), end, number).ptr == end;
    return whole_text && std::abs(number) <= largest_number ? number : 0;
}

}  // namespace

std::string encode_progress(Progress progress) {
    CSimpleIniCaseA ini;
    ini.SetSpaces(false);
    // The progress is a copy, so looking up a section that it lacks may add it, and the file gets
    // a 0 there.
    for (const auto& [section, key] : entries)
        ini.SetValue(section, key, to_base64(to_text(progress[section])).c_str());
    std::string bytes;
    ini.Save(bytes);
    return bytes;
}

std::optional<Progress> decode_progress(std::string_view bytes) {
    CSimpleIniCaseA ini;
    ini.SetQuotes();
    if (ini.LoadData(bytes.data(), bytes.size()) != SI_OK) return std::nullopt;

    Progress progress;
    for (const auto& [section, key] : entries) {
        // A missing key leaves its section out, while a key with a bad value puts in 0.
        if (const char* value = ini.GetValue(section, key)) progress[section] = number_in(value);
    }
    // Text can pass as INI and yet hold none of the entries. That counts as unreadable, not as a
    // progress of zeros.
    if (progress.empty()) return std::nullopt;
    return progress;
}

}  // namespace qx
