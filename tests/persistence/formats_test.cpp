/*
 * Encodes records and numbers, compares the exact bytes and decodes them again, then hands the
 * decoders damaged text. The instance list fails on two levels: text that is no JSON object with a
 * ROOT list yields no list at all, while a bad record inside a sound list is dropped and counted.
 * The progress decoder turns a value it cannot decode into zero, and gives no result for bytes
 * that are no such file.
 */
#include <gmock/gmock.h>

#include "persistence/instance_list.h"
#include "persistence/progress_file.h"

namespace qx {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The first string is the key that holds a record's kind, the second the key of its last number,
// 37 in the test below.
constexpr ListForm units{"obj_units", "human_hp"};

TEST(InstanceList, KeepsItsBytesAndReadsBackExactly) {
    Record cop{"rm_lab", "cop", {10.5, 20}, 90, {0.45, -1}, 110, 37};
    Save save;
    // The closing zero byte comes from SaveStringToFile, as the encoder's own result for an empty
    // list has none.
    SaveStringToFile(save, "units.sav", encode_instance_list({&cop, 1}, units));
    EXPECT_EQ(save.at(0).bytes,
              R"({"ROOT":[{"Current Room":"rm_lab","obj_units":"obj_cop","y":20,"x":10.5,"image_angle":90,)"
              R"("image_xscale":0.45,"image_yscale":-1,"layer":110,"human_hp":37}]})"s +
                  '\0');
    EXPECT_EQ(encode_instance_list({}, units), R"({"ROOT":[]})");

    // The sum is 0.30000000000000004, which needs 17 digits to survive the round trip, and 1e-9
    // would vanish in a short fixed number of decimals.
    cop.position = {0.1 + 0.2, 1e-9};
    const std::vector records{cop, cop};
    EXPECT_EQ(decode_instance_list(encode_instance_list(records, units), units)->records, records);
}

/// A list of one sound record, in which the first `from` has become `to`.
std::string list_with(const std::string& from, const std::string& to) {
    std::string text = R"({"ROOT":[{"Current Room":"rm_lab","obj_units":"obj_cop","x":1,"y":2,"image_angle":3,)"
                       R"("image_xscale":4,"image_yscale":5,"layer":6,"human_hp":7}]})";
    // An empty `from` is found at 0 and changes nothing, while one that does not occur would make
    // replace throw.
    return text.replace(text.find(from), from.size(), to);
}

TEST(InstanceList, TakesWhatIsSoundFromADamagedFile) {
    constexpr int unreadable = -1;
    // A decoder that recursed once per bracket could run out of stack on this.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // 1e300 still fits a double, so it costs one record, while 1e999 overflows and costs the whole
    // list.
    const struct {
        const char* damage;
        std::string bytes;
        int records;
        int malformed = 0;
    } cases[] = {
        {"no zero byte", list_with("", ""), 1},
        {"rubbish after the zero byte", list_with("", "") + "\0}{"s, 1},
        {"a layer that is no number", list_with(":6", R"(:"top")"), 1},
        {"a deep unknown field", list_with(R"("x")", R"("z":)" + deep + R"(,"x")"), 1},
        {"entries that are no records", list_with("[", R"([1,null,"a",[{"x":1}],{},)"), 1, 5},
        {"a missing key", list_with(R"("y":2,)", ""), 0, 1},
        {"a text for a number", list_with(":1", R"(:"1")"), 0, 1},
        {"a list for a number", list_with(":7", ":[7]"), 0, 1},
        {"an absurd position", list_with(":1", ":1e300"), 0, 1},
        {"an absurd scale", list_with(":4", ":-1e6"), 0, 1},
        {"a kind without its prefix", list_with("obj_cop", "cop"), 0, 1},
        {"an infinite number", list_with(":1", ":1e999"), unreadable},
        {"empty", "", unreadable},
        {"cut short", list_with("", "").substr(0, 60), unreadable},
        {"not UTF-8", list_with("rm_lab", "\xff\xfe"), unreadable},
        {"no ROOT", list_with("ROOT", "LEAF"), unreadable},
        {"ROOT is no list", R"({"ROOT":{"ROOT":[]}})", unreadable},
        {"no object", R"([{"ROOT":1},[]])", unreadable},
        {"only nesting", deep, unreadable},
    };
    for (const auto& [damage, bytes, records, malformed] : cases) {
        const auto list = decode_instance_list(bytes, units);
        EXPECT_EQ(list ? std::ssize(list->records) : unreadable, records) << damage;
        EXPECT_EQ(list ? list->malformed : 0, malformed) << damage;
    }
}

TEST(ProgressFile, HoldsEachNumberAsTheBase64OfItsText) {
    // -10.256 is rounded to the text -10.26 before it is encoded. MA== is the text 0, written for
    // an entry that was not given.
    const std::string bytes = encode_progress({{"Save1", 123}, {"Save5", -10.256}, {"Save17", 4}, {"Save18", 45}});
    EXPECT_THAT(bytes, HasSubstr("05m124',''2y=MTIz"));
    EXPECT_THAT(bytes, HasSubstr("05m128',''2y=LTEwLjI2"));
    EXPECT_THAT(bytes, HasSubstr("05m129',''2y=MA=="));

    Progress read = decode_progress(bytes).value();
    EXPECT_EQ(read.size(), 15);
    EXPECT_EQ(read["Save5"], -10.26);
    EXPECT_EQ(read["Save17"], 4);
    EXPECT_EQ(read["Save18"], 45);
}

TEST(ProgressFile, ReadsWhatDoesNotDecodeAsZero) {
    const std::pair<std::string, double> cases[] = {
        {"NDU=", 45}, {"\"NDU=\"", 45}, {"", 0},     {"N*U=", 0},
        {"NHg=", 0},  {"bmFu", 0},      {"aW5m", 0}, {"MWUzMDA=", 0},  // 4x, nan, inf, 1e300
    };
    for (const auto& [value, number] : cases) {
        EXPECT_EQ(decode_progress("[Save1]\r\n05m124',''2y=" + value + "\r\n").value()["Save1"], number) << value;
    }
    EXPECT_FALSE(decode_progress("\x89PNG\n[[[=\n"));
}

}  // namespace
}  // namespace qx
