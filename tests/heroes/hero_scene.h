#pragma once

#include "model/human_record.h"
#include "model/zombie_record.h"
#include "support/scene.h"

namespace qx {

/// An open field with the world controller and the ability buttons, and nothing else of the HUD.
class HeroScene : public Scene {
public:
    explicit HeroScene(bool roduza = false) {
        const auto grid = global.people_grid;
        enter_bare(rm_arena, Room{"_abilities"});
        create(kind::maingame);
        global.people_grid = grid;
        game.camera = {};
        global.thrive = roduza;
        global.showgui = roduza ? hud_page::units : hud_page::closed;
    }

    template <class T = HumanRecord>
    T& lead(Kind hero) {
        T& made = create<T>(hero);
        made.selected = 1;
        return made;
    }

    /// A foe that never moves, thinks or falls, with this gap between it and the right of `hero`.
    Instance& dummy(Kind foe, const Instance& hero, double gap) {
        Instance& made = freeze(beside(hero, foe, gap));
        global.zombiespeed = 0;
        return made;
    }

    /// Ends with the frame of the press; the release follows in the next.
    void press(Vec2 gui) {
        run();
        game.input.move_pointer(gui);
        game.input.press();
        run();
        game.input.release();
    }
    void press_slot(int slot) { press({Anchors::item_x(slot), global.y2}); }

    /// Runs on, and counts the instances of `group` that it has not seen before.
    int made_within(Kind group, int frames) {
        int made = 0;
        for (; frames > 0; --frames) {
            run();
            for (const Instance& each : game.world.all(group)) {
                if (each.id() <= newest_) continue;
                newest_ = each.id();
                ++made;
            }
        }
        return made;
    }

private:
    std::uint32_t newest_ = 0;
};

}  // namespace qx
