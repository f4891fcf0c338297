/*
 * Fuzzes the loading of instance lists with libFuzzer. The custom mutator hands change_list to
 * qx::mutate, which lets it alter one record while the text stays well-formed JSON; the result
 * then goes to try_instance_list.
 */
#include <nlohmann/json.hpp>

#include "stress/fuzz/mutation.h"
#include "stress/save_trials.h"
#include "stress/soundness.h"

namespace qx {
namespace {

using nlohmann::json;

std::string any_member(Kind set, Random& random) {
    std::vector<Kind> members = all_kinds();
    std::erase_if(members, [set](Kind kind) { return !kind_tree().counts_as(kind, set); });
    return "obj_" + std::string(kind_tree()[random.pick(members)].name);
}

void change_record(json& record, Random& random) {
    const std::pair<const char*, Kind> sets[] = {
        {"obj_units", kind::allunits}, {"obj_vehicles", kind::allvehicles}, {"obj_buildings", kind::allblocks}};
    // Half the changes swap a reference for a kind from the set that key expects; the rest put a
    // number in a field, and a quarter of those also move the layer.
    if (random.one_in(2)) {
        const auto [key, set] = random.pick(sets);
        record[key] = any_member(set, random);
    } else {
        record[random.pick({"x", "y", "image_angle", "image_xscale", "image_yscale", "human_hp",
                            "global.tutorialthrive", "global.screenchange"})] = any_number(random);
        if (random.one_in(4)) record["layer"] = random.integer(-1, 30);
    }
}

std::string change_list(std::string_view text, Random& random) {
    json file = json::parse(text, nullptr, false);
    // Parsing without exceptions yields a discarded value, which is no object. That test must come
    // first, since looking up "ROOT" in anything but an object or null throws.
    if (!file.is_object() || !file["ROOT"].is_array() || file["ROOT"].empty()) return "";
    json& list = file["ROOT"];
    const int chosen = random.integer(0, static_cast<int>(list.size()) - 1);
    // The copy is taken before the change below, so the two records usually end up different.
    if (random.one_in(8)) list.push_back(json(list[chosen]));
    if (list[chosen].is_object()) change_record(list[chosen], random);
    return file.dump();
}

}  // namespace
}  // namespace qx

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    return qx::mutate(data, size, room, seed, qx::change_list);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qx::try_instance_list(qx::as_text(data, size));
    return 0;
}
