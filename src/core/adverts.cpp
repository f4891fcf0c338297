/*
 * Runs the adverts by events. Setting up starts the network, and its initialised event triggers
 * the first loading; after that, each result polled at the start of a frame decides whether to
 * load again or to reward the player. One persistent controller does this across rooms.
 */
#include "core/adverts.h"

#include <string_view>

#include "build_settings.h"
#include "core/topics.h"
#include "model/actor.h"
#include "runtime/ad_network.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

struct AdUnit {
    AdFormat format;
    std::string_view id;
    std::string_view test_id;
};

constexpr AdUnit ad_units[] = {
    {AdFormat::banner, settings::banner_unit, settings::test_banner_unit},
    {AdFormat::interstitial, settings::interstitial_unit, settings::test_interstitial_unit},
    {AdFormat::rewarded_video, settings::rewarded_video_unit, settings::test_rewarded_video_unit},
    {AdFormat::rewarded_interstitial, settings::rewarded_interstitial_unit, settings::test_rewarded_interstitial_unit},
};

/// Keeps the adverts loaded for the whole run, and turns a watched video into the unlock of the palette.
class AdvertController final : public Actor {
public:
    void on_create() override {
        global().advertisements = true;
        global().testAds = settings::test_ads;
        set_up_adverts(ads(), global().testAds);
    }

    void on_begin_update() override {
        for (const AdEvent& event : ads().poll(game().frame_time().seconds)) {
            // Events are still polled while adverts are off, but dropped. An initialised event
            // lost this way means that nothing gets loaded.
            if (!global().advertisements) continue;
            host().log("Adverts: " + to_json(event));
            answer(event);
        }
    }

private:
    AdNetwork& ads() const { return host().ads(); }

    void answer(const AdEvent& event) const {
        const bool banner = event.format == AdFormat::banner;
        switch (event.result) {
            case AdResult::initialised: return load_all();
            case AdResult::load_failed:
                // Only the banner is tried again at once; another format whose loading failed is
                // not requested again here.
                if (banner) ads().create_banner();
                return;
            case AdResult::show_failed:
            case AdResult::dismissed:
                // An advert that was closed or could not be shown is replaced, so that the next
                // one is ready.
                if (!banner) ads().load(event.format);
                return;
            case AdResult::reward:
                // A reward from a rewarded interstitial unlocks nothing.
                if (event.format == AdFormat::rewarded_video) unlock();
                return;
            case AdResult::loaded:
            case AdResult::shown: return;
        }
    }

    void load_all() const {
        ads().load(AdFormat::interstitial);
        ads().load(AdFormat::rewarded_video);
        ads().load(AdFormat::rewarded_interstitial);
        ads().create_banner();
    }

    void unlock() const {
        // On the title screen the reward is passed over without a message.
        if (room() == rm_title) return;
        host().show_message("User Unlocked All Units");
        global().allow = true;
    }
};

}  // namespace

void set_up_adverts(AdNetwork& ads, bool testing) {
    if (testing) ads.register_test_device();
    ads.initialise();
    // Loading needs these units, and it waits for the initialised event, which is polled only in a
    // later step.
    for (const AdUnit& unit : ad_units) ads.set_unit(unit.format, testing ? unit.test_id : unit.id);
}

void add_adverts(Catalog& catalog) {
    catalog.add<AdvertController>(kind::adverts).persistent = true;
}

}  // namespace qx
