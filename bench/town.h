#pragma once

#include <initializer_list>
#include <string>

#include "model/game.h"
#include "platform/headless_host.h"
#include "runtime/drawing/draw_list.h"

namespace qx::bench {

inline constexpr double default_zoom = 0.2;
inline constexpr double zoomed_out = 1.3;

/// What a run of frames took, in milliseconds of processor time, so that other programs hardly disturb it.
struct FrameTimes {
    double mean = 0;
    double p99 = 0;
    double worst = 0;
    Frame worst_frame = 0;  ///< the world's, counted from the game's start
};

/// A seeded game that has passed start-up and stands in "New Hudson Town", before the map's first frame.
class Town {
public:
    static constexpr Vec2 middle{1500, 1500};

    /// Saves are kept in memory, unless other files are given.
    explicit Town(Files* saves = nullptr);

    /// Creates them all in this frame, as a load does, so that their timers coincide. Each stands on free ground in
    /// `area` and outside `except`, and the kinds take turns.
    void scatter(std::initializer_list<Kind> kinds, int count, const Box& area, const Box& except = {});
    /// A brick wall with one door, in the middle of its top.
    void wall_in(const Box& yard, Kind door);
    Vec2 free_spot(const Box& area, const Box& except = {});

    void look(Vec2 centre, double zoom);
    /// Each frame is run and drawn into `picture`.
    FrameTimes run(int frames);

    int units() const { return game.world.count(kind::humanP) + game.world.count(kind::zombie); }
    /// A hash of every instance and of the random stream. An optimisation must leave it as it was.
    std::string fingerprint() const;

    HeadlessHost host;
    Game game;
    DrawList picture;

private:
    Random layout_{7};
};

}  // namespace qx::bench
