#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

enum class AdFormat : std::uint8_t { banner, interstitial, rewarded_video, rewarded_interstitial };

enum class AdResult : std::uint8_t { initialised, loaded, load_failed, shown, show_failed, dismissed, reward };

struct AdEvent {
    AdResult result = AdResult::initialised;
    AdFormat format = AdFormat::banner;  ///< means nothing for `initialised`
    std::string unit_id{};

    bool operator==(const AdEvent&) const = default;
};

/// The event as a JSON object, for the log: {"type":"rewarded_video_loaded","unit_id":"…"}.
std::string to_json(const AdEvent& event);

/// What the game needs of an ad network's SDK. Requests return at once; their results come from poll().
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void register_test_device() = 0;
    virtual void initialise() = 0;
    virtual void set_unit(AdFormat format, std::string_view unit_id) = 0;
    /// For the formats that cover the screen.
    virtual void load(AdFormat format) = 0;
    virtual bool loaded(AdFormat format) const = 0;
    virtual void show(AdFormat format) = 0;
    /// Of the standard size, at the top edge.
    virtual void create_banner() = 0;

    /// The results that have come in. To be called once a frame, with the time since the last call.
    virtual std::vector<AdEvent> poll(double seconds) = 0;
};

}  // namespace qx
