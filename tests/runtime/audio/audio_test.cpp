/*
 * Drives the audio state by hand, with advance as the clock and no sound device. Calls such as
 * play, loop and stop change what counts as playing and also gather into commands, one for each
 * sound, which take_commands hands over and clears.
 */
#include "runtime/audio/audio.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

constexpr Sound shot{.index = 3, .name = "shot", .seconds = 0.5};
constexpr Sound theme{.index = 0, .name = "theme", .seconds = 2, .music = true};

TEST(Audio, KnowsWhatIsPlayingWithoutADevice) {
    Audio audio;
    audio.play(shot);
    audio.loop(theme);
    audio.advance(0.4);
    EXPECT_TRUE(audio.playing(shot));
    // The shot lasts 0.5 seconds and is over by now, while the loop outlasts its own 2 seconds.
    audio.advance(100);
    EXPECT_FALSE(audio.playing(shot));
    EXPECT_TRUE(audio.playing(theme));
    audio.stop_all();
    EXPECT_FALSE(audio.playing(theme));
}

TEST(Audio, AThousandRiflesAreOneCommandWithTheLastGain) {
    Audio audio;
    for (int rifle = 0; rifle < 1000; ++rifle) {
        audio.play(shot);
        audio.set_gain(shot, 0.3);
    }
    const auto commands = audio.take_commands();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].plays, 1000);
    EXPECT_EQ(commands[0].gain, 0.3);
    EXPECT_TRUE(audio.take_commands().empty());
}

TEST(Audio, AStopCancelsOnlyWhatCameBeforeIt) {
    Audio audio;
    audio.play(theme);
    audio.stop(theme);
    audio.loop(theme);
    const SoundCommand command = audio.take_commands().at(0);
    // The stop wiped out the earlier play but not the later loop, so the command carries both
    // flags and no plays.
    EXPECT_TRUE(command.stop && command.loop);
    EXPECT_EQ(command.plays, 0);
    audio.loop(theme);
    // The theme already loops, so asking again must not start it anew.
    EXPECT_FALSE(audio.take_commands().at(0).loop);
}

TEST(Audio, AFadeIsEvenAndItsGainOutlivesAStop) {
    Audio audio;
    audio.loop(theme);
    audio.set_gain(theme, 0.2, 4);
    audio.advance(1);
    audio.advance(1);
    // From 1 to 0.2 in 4 seconds is 0.2 a second, so 0.6 is left after two.
    EXPECT_NEAR(audio.gain(theme), 0.6, 1e-9);
    audio.advance(10);
    audio.stop(theme);
    EXPECT_EQ(audio.gain(theme), 0.2);
}

}  // namespace
}  // namespace qx
