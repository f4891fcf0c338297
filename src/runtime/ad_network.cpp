/*
 * Turns an ad event into JSON text by looking up its enum values in tables of names and joining
 * the two.
 */
#include "runtime/ad_network.h"

#include <nlohmann/json.hpp>

namespace qx {

std::string to_json(const AdEvent& event) {
    // The enum values index both tables, so their order must match AdFormat and AdResult: format 1
    // with result 5 gives "interstitial_dismissed".
    static constexpr const char* formats[] = {"banner", "interstitial", "rewarded_video", "rewarded_interstitial"};
    static constexpr const char* results[] = {"initialised", "loaded",    "load_failed", "shown",
                                              "show_failed", "dismissed", "reward"};
    const std::string result = results[static_cast<int>(event.result)];
    if (event.result == AdResult::initialised) return nlohmann::json{{"type", result}}.dump();
    const std::string format = formats[static_cast<int>(event.format)];
    return nlohmann::json{{"type", format + "_" + result}, {"unit_id", event.unit_id}}.dump();
}

}  // namespace qx
