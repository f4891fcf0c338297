#pragma once

#include <array>

#include "runtime/ad_network.h"

namespace qx {

/// Takes the place of an ad network. Its video is a plain panel, which `Overlays` draws, and its banner draws nothing.
class StandInAds final : public AdNetwork {
public:
    static constexpr double video_seconds = 3;

    void register_test_device() override { test_device_ = true; }
    void initialise() override;
    void set_unit(AdFormat format, std::string_view unit_id) override { unit(format).id = unit_id; }
    void load(AdFormat format) override;
    bool loaded(AdFormat format) const override { return units_[static_cast<std::size_t>(format)].loaded; }
    void show(AdFormat format) override;
    void create_banner() override { load(AdFormat::banner); }
    std::vector<AdEvent> poll(double seconds) override;

    bool test_device() const { return test_device_; }
    bool showing() const { return seconds_left_ > 0; }
    /// Of the video that is showing.
    double seconds_left() const { return seconds_left_; }

    // For tests of what the game does when the network lets it down.
    bool loads_fail = false;
    bool shows_fail = false;

private:
    struct Unit {
        std::string id{};
        bool loaded = false;
    };

    Unit& unit(AdFormat format) { return units_[static_cast<std::size_t>(format)]; }
    void report(AdResult result, AdFormat format);
    void finish_video();

    std::array<Unit, 4> units_{};
    std::vector<AdEvent> results_;
    bool initialised_ = false;
    bool test_device_ = false;
    AdFormat on_screen_ = AdFormat::rewarded_video;
    double seconds_left_ = 0;
};

}  // namespace qx
