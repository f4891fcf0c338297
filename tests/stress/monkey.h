#pragma once

#include <memory>
#include <set>

#include "runtime/drawing/draw_list.h"
#include "support/scene.h"

namespace qx {

/// Plays the whole game at random, and checks every frame. The same seed plays the same game.
class Monkey {
public:
    /// How far it has got.
    struct Tally {
        int frames = 0;
        int saves = 0;  ///< files written
        int loads = 0;
        double slowest_frame = 0;  ///< in seconds of the processor
        std::set<std::string_view> rooms;
        std::set<Kind> kinds;
    };

    Monkey(System system, std::uint64_t seed);

    /// Goes to the room by way of the title, and plays on from there, wherever that leads.
    void play(Room room, int frames);
    const Tally& tally() const { return tally_; }

private:
    Game& game() { return scene_->game; }
    Input& input() { return scene_->game.input; }

    void start_program();
    void enter(Room room);
    void run(int frames);
    void act();
    void take_note();

    // Where to point, in GUI pixels.
    Vec2 anywhere();
    Vec2 on_the_hud();
    Vec2 on_an_instance();
    Vec2 somewhere();

    void press(Vec2 at);
    void move(Vec2 to);
    void release();

    // Its moves.
    void tap();
    void right_click();
    void drag();
    void zoom();
    void hit_key();
    void type();
    void wait();
    void change_pace();
    void stall();
    void suspend();
    void resize_window();
    void place();
    void command();
    void save();
    void load();

    System system_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    FrameTime time_;
    DrawList picture_;
    Tally tally_;
};

}  // namespace qx
