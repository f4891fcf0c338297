#pragma once

#include "support/scene.h"

namespace qx {

/// An empty Free Play map with a page of the bottom menu open, whose buttons are pressed through the pointer.
class MenuScene : public Scene {
public:
    static constexpr Vec2 open_ground{800, 400};

    explicit MenuScene(int showgui) {
        enter(rm_arena);
        global.showgui = showgui;
        run();
    }

    Vec2 item(int column) const { return {Anchors::item_x(column), global.y2}; }
    Vec2 tab(int slot) const { return {Anchors::tab_x(slot), global.taby1}; }

    /// Taps the tabs in turn, and waits for those that take their time.
    void open(std::initializer_list<int> slots) {
        for (const int slot : slots) {
            tap(tab(slot));
            run(6);
        }
    }

    /// Moves the pointer and waits until taps can reach the map again.
    void hover(Vec2 gui) {
        game.input.move_pointer(gui);
        run(11);
    }

    /// What a press arms, read before the release can place it.
    int code_of_press(Vec2 gui) {
        global.spawn = global.dragging = 0;
        game.input.move_pointer(gui);
        game.input.press();
        run();
        const int code = global.spawn;
        global.spawn = 0;
        game.input.release();
        run();
        return code;
    }
};

}  // namespace qx
