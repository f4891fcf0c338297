/*
 * Runs a tower in which each of four seats has its own timer and rifle. When a seat's turn comes,
 * `work` cools its rifle and sets the timer again; if the seat is taken and the game not paused,
 * it then fires at zombies and, outside peace mode, at raiders.
 */
#include "buildings/emplacements/gun_post.h"
#include "buildings/emplacements/topics.h"
#include "model/fonts.h"
#include "model/shadow.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

constexpr int seats = 4;
constexpr double range = 300;

constexpr PostTraits tower_traits{.kind = kind::tower,
                                  .look = spr_tower,
                                  .scale = 0.5,
                                  .health = 150,
                                  .soldiers = {kind::military, seats},
                                  .exit = {-20, 45, 20, 45}};

// One row for each seat, so that the riflemen do not all fire in step; the first and last are
// alike.
constexpr int zombie_pauses[seats][6] = {
    {1, 2, 3, 4, 5, 6}, {3, 4, 6, 7, 5, 6}, {5, 3, 3, 4, 7, 6}, {1, 2, 3, 4, 5, 6}};
constexpr int raider_pauses[] = {1, 2, 3, 4, 5, 6};

/// Four riflemen who see and fire over walls. Each has the timer of his seat's number.
class GuardTower final : public GunPost {
public:
    using GunPost::GunPost;

    void on_create() override {
        GunPost::on_create();
        // Empty seats get a timer too, since `work` checks at each turn whether the seat is taken.
        for (int seat = 0; seat < seats; ++seat) arm(seat, first_tick);
    }

    void on_draw(Canvas& canvas) const override {
        draw_shadow(canvas, *this, 10);
        draw_self(canvas);
        canvas.text(
            to_text(occupy), position() - Vec2{0, 4},
            {.font = GUImenu, .scale = {0.33, 0.33}, .colour = Colour::rgb(76, 76, 76), .align = Align::centre});
    }

private:
    void work(int seat) override {
        Gun& rifle = rifles_[seat];
        rifle.cool();
        // Left to one seat, so it happens once a round, and even when the tower is empty.
        if (seat == 0) attract_raiders();
        // Has to come before the return below, or an empty seat would never wake again.
        arm(seat, random().real(slow() ? Range{8, 10} : Range{18, 20}));
        // Seats fill from 0: with two men inside, seats 0 and 1 fire.
        if (seat >= occupy || global().pause) return;

        engage(rifle, kind::zombie, zombie_pauses[seat]);
        // Zombies come first: raiders are tried only with a rifle that is still ready.
        if (!global().peacemode) engage(rifle, kind::raiderbasic, raider_pauses);
    }

    void engage(Gun& rifle, Kind enemies, std::span<const int> pauses) {
        if (!rifle.ready()) return;
        if (const Instance* target = target_within(*this, enemies, range)) {
            shoot(rifle, round_of(kind::riflemilitarytower, sd_rifle, pauses), *target);
        }
    }

    std::array<Gun, seats> rifles_{};
};

}  // namespace

void add_guard_tower(Catalog& catalog) {
    catalog.add<GuardTower>(tower_traits);
}

}  // namespace qx
