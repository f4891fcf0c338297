#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <iostream>

#include "model/operations.h"
#include "stress/soundness.h"
#include "support/scene.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qx {
namespace {

constexpr int minute = 60 * FrameTime::nominal_rate;

long kilobytes_in_use() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const auto heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

/// Two rows of spawners that send their units at each other without end, in the rain.
class Memory : public testing::Test, public Scene {
protected:
    void start_war() {
        enter(rm_arena, {600, 600});
        global.weather = true;
        daynighttoggle(game, 1);
    }

    void mend_spawners() {
        const std::pair<Kind, Vec2> spawners[] = {{kind::spawnerzombie, {500, 550}},
                                                  {kind::spawnerzombiecop, {500, 650}},
                                                  {kind::spawnercivilian, {600, 600}},
                                                  {kind::spawnersoldier, {700, 550}},
                                                  {kind::spawnercops, {700, 650}}};
        for (const auto& [spawner, at] : spawners) {
            if (count(spawner) == 0) create(spawner, at);
        }
    }

    /// Whichever side wins would multiply for ever.
    void cull(Kind side) {
        int surplus = count(side) - 40;
        for (Instance& unit : game.world.all(side)) {
            if (surplus-- > 0) unit.destroy();
        }
    }

    /// The most that was in use in that time.
    long wage_war(int minutes) {
        constexpr int stride = 120;
        long most = 0;
        for (int frame = 0; frame < minutes * minute; frame += stride) {
            mend_spawners();
            cull(kind::zombie);
            cull(kind::humanPC);
            run(stride - 1);
            run_checked(game, 1);
            saw_night = saw_night || global.night;
            host.log_lines.clear();
            most = std::max(most, kilobytes_in_use());
        }
        std::cout << "minute " << game.world.frame() / minute << ": " << most << " kB\n";
        return most;
    }

    /// A class gets its spatial index, about a megabyte, when it first becomes numerous, and a new one when it has
    /// doubled or halved. Such a step shows in one stretch, and a leak in all of them.
    void expect_steady_war(int minutes) {
        constexpr int stretches = 6;
        start_war();
        const long settled = wage_war(minutes / stretches);
        ASSERT_GT(settled, 0) << "this allocator cannot be measured";
        long last = settled;
        int rises = 0;
        for (int stretch = 1; stretch < stretches; ++stretch) {
            const long now = wage_war(minutes / stretches);
            rises += now > last + 100;
            last = now;
        }
        EXPECT_LT(rises, stretches - 2);
        EXPECT_LE(last, settled + 5000);
        EXPECT_TRUE(saw_night);
        EXPECT_GT(global.zombieskilled, minutes);
    }

    /// After a round to fill what is kept for reuse, further rounds must end where that one did.
    void expect_steady_rounds(std::span<const Room> rooms, int rounds) {
        const auto go_round = [&] {
            for (const Room room : rooms) {
                enter(room);
                run_checked(game, 3);
            }
            host.log_lines.clear();
            return kilobytes_in_use();
        };
        go_round();
        const long settled = go_round();
        for (int round = 2; round < rounds; ++round) EXPECT_LE(go_round(), settled + 64);
        std::cout << settled << " kB after two rounds, " << kilobytes_in_use() << " kB after the last\n";
    }

    bool saw_night = false;
};

TEST_F(Memory, StaysLevelThroughAWar) {
    expect_steady_war(12);
}

TEST_F(Memory, StaysLevelThroughAHundredRoomChanges) {
    expect_steady_rounds(std::array{rm_title, rm_arena, rm_settings, rm_tutorial, rm_load}, 20);
}

// The long forms, for docs/robustness.md.

TEST_F(Memory, DISABLED_StaysLevelThroughAnHourOfWar) {
    expect_steady_war(60);
}

TEST_F(Memory, DISABLED_StaysLevelThroughSixRoundsOfAllRooms) {
    expect_steady_rounds(all_rooms, 6);
}

}  // namespace
}  // namespace qx
