#include "platform/overlays.h"

#include <gmock/gmock.h>

#include "model/fonts.h"
#include "runtime/drawing/text_layout.h"

namespace qx {
namespace {

using enum AdResult;
using testing::ElementsAre;
using testing::IsEmpty;

class OverlaysTest : public testing::Test {
protected:
    std::vector<AdResult> poll(double seconds) {
        std::vector<AdResult> results;
        for (const AdEvent& event : ads.poll(seconds)) results.push_back(event.result);
        return results;
    }

    const std::vector<Text>& texts() { return overlays.draw({}).texts; }

    StandInAds ads;
    // The overlays are built on `ads`, which must therefore be declared first.
    Overlays overlays{ads, Titlebuttons, GUImenu};
};

TEST_F(OverlaysTest, DialogsTakeTurnsAndOnlyThePressesThatLandOnThem) {
    for (const char* message : {"First", "Second", "First"}) overlays.show_message(message);
    EXPECT_FALSE(overlays.take_press({10, 10}));
    EXPECT_FALSE(overlays.take_key(Key::space));
    // A press on the message is taken but does not close it; one on the second text does. The
    // repeated "First" is not queued again, so nothing follows "Second".
    EXPECT_TRUE(overlays.take_press(texts().at(0).at));
    EXPECT_EQ(texts().at(0).characters, "First");
    EXPECT_TRUE(overlays.take_press(texts().at(1).at));
    EXPECT_EQ(texts().at(0).characters, "Second");
    EXPECT_TRUE(overlays.take_key(Key::escape));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(overlays.take_key(Key::escape));
}

TEST_F(OverlaysTest, ALongMessageIsWrapped) {
    overlays.show_message(
        "The game could not be saved, as the disk is full. The files that were there are as they were.");
    const Text& text = texts().at(0);
    // The size is measured before scaling, so the scale of the style has to be applied.
    EXPECT_LT(text_size(text.characters, GUImenu).x * text.style.scale.x, 800);
}

TEST_F(OverlaysTest, TheVideoCoversTheGameForThreeSecondsAndThenRewards) {
    constexpr AdFormat video = AdFormat::rewarded_video;
    ads.initialise();
    ads.load(video);
    EXPECT_FALSE(ads.loaded(video));
    EXPECT_THAT(poll(0), ElementsAre(initialised, loaded));
    ads.show(video);
    EXPECT_THAT(poll(2.9), ElementsAre(shown));
    EXPECT_TRUE(overlays.take_press({10, 10}));
    // 2.9 and 0.1 complete the three seconds, and the reward comes before the dismissal.
    EXPECT_THAT(poll(0.1), ElementsAre(reward, dismissed));
    EXPECT_FALSE(overlays.take_press({10, 10}));

    // The one loaded video has been used up, so showing it again without a new load fails.
    ads.show(video);
    ads.loads_fail = true;
    ads.load(video);
    EXPECT_THAT(poll(10), ElementsAre(show_failed, load_failed));
}

}  // namespace
}  // namespace qx
