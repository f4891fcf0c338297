/*
 * Feeds FrameClock a simulated time instead of a real one, so the tests are exact and need no
 * waiting. Machine sleeps until the clock's due time, begins a frame and adds the work, and the
 * tests look at the time of the last frame.
 */
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

/// A machine on which each frame takes `work` seconds, and each sleep a little longer than asked.
struct Machine {
    FrameTime run(int frames, double work) {
        FrameTime time;
        while (frames-- > 0) {
            if (now < clock.due()) now = clock.due() + (frames % 2 == 0 ? 0.0003 : 0.0001);
            time = clock.begin_frame(now);
            now += work;
        }
        return time;
    }

    FrameClock clock;
    double now = 100;
};

TEST(FrameClock, AFastMachineRunsExactlySixtyFramesASecond) {
    Machine machine;
    const FrameTime time = machine.run(601, 0.001);
    // 601 frames have 600 gaps of 1/60 second, which makes 10 seconds from 100. Had the
    // oversleeping of about 0.0002 per frame added up, it would be 0.12 too late.
    EXPECT_NEAR(machine.now, 110, 0.005);
    EXPECT_EQ(time.seconds, 1.0 / 60);
    EXPECT_EQ(time.rate, 60);
}

TEST(FrameClock, ASlowMachineRunsLongerFramesAndDoesNotCatchUp) {
    Machine machine;
    const FrameTime slow = machine.run(60, 0.04);
    EXPECT_NEAR(slow.seconds, 0.04, 1e-9);
    EXPECT_EQ(slow.rate, 25);
    // This frame still measures the slow one before it, so only the next can show the normal
    // length.
    machine.run(1, 0.001);
    EXPECT_EQ(machine.run(1, 0.001).seconds, 1.0 / 60);
}

TEST(FrameClock, LoadingIsNotCountedAndOnlyANewRoomResetsTheRate) {
    Machine machine;
    machine.run(60, 0.04);
    machine.run(1, 5);
    machine.clock.restart();
    const FrameTime time = machine.run(1, 0.001);
    EXPECT_EQ(time.seconds, 1.0 / 60);
    EXPECT_EQ(time.rate, 25);
    machine.clock.restart(60);
    EXPECT_EQ(machine.run(1, 0.001).rate, 60);
}

}  // namespace
}  // namespace qx
