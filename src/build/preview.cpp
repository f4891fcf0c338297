/*
 * Draws the piece chosen for building at the pointer. The spawn code in the globals picks a row
 * from a table of sprites, and the angle and stretch come from the globals as well. The preview
 * keeps no state of its own, so a new choice or a turn shows at the next drawing.
 */
#include <algorithm>

#include "build/topics.h"
#include "model/actor.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// How the piece of a spawn code will look.
struct Ghost {
    int code;
    SpriteId sprite;
    double scale = 1;
    // Whether the sprite follows the build angle. If not, it is drawn at 0.
    bool turns = true;
    bool stretches = true;
};

// Fixed in both angle and size, whatever the build tools are set to.
constexpr Ghost emplacement(int code, SpriteId sprite, double scale) {
    return {.code = code, .sprite = sprite, .scale = scale, .turns = false, .stretches = false};
}

// Keeps its angle at 0 but still stretches.
constexpr Ghost tile(int code, SpriteId sprite) {
    return {.code = code, .sprite = sprite, .turns = false};
}

// Rows in plain braces have a scale of 1 unless they give one, and both turn and stretch.
constexpr Ghost ghosts[] = {
    {51, spr_metalbarricade},
    {52, spr_concretebarricade},
    {53, spr_woodbarricade},
    {54, spr_sandbag, 0.7},
    emplacement(55, spr_tower, 0.5),
    emplacement(56, spr_mgturret, 0.4),
    emplacement(57, spr_turrettier2, 0.7),
    {58, spr_metalbarricade1},
    {59, spr_woodplanks, 0.5},
    tile(200, spr_floorwood),
    tile(201, spr_floorwood2),
    tile(202, spr_floortile),
    tile(203, spr_floortile2),
    tile(204, spr_floorcarpet),
    tile(205, spr_floorcarpet2),
    {600, spr_floodlights, 0.5},
    {601, spr_lightpole, 0.1},
    {602, spr_generator, 0.38},
    {603, spr_campfire, 0.3},
    {604, spr_matgenerator, 0.7},
    {700, spr_barbwiregateleft1, 0.7},
    {1000, spr_drywallhorizontal},
    {1001, spr_woodhorizontal},
    {1002, spr_brickhorizontal},
    {1003, spr_metalhorizontal},
    {1004, spr_window4},
    {1005, spr_door1},
};

/// Shows what the release will place, where it will land.
class Preview : public Actor {
public:
    void on_draw(Canvas& canvas) const override {
        const double angle = global().theangle;
        const double lift = global().zoombuild;

        const auto* ghost = std::ranges::find(ghosts, global().spawn, &Ghost::code);
        // A code without a row draws no piece.
        if (ghost != std::end(ghosts)) {
            Vec2 size{ghost->scale, ghost->scale};
            // The stretch is added, not multiplied: a sandbag at 0.7 with an xscale of 0.5 is
            // drawn 1.2 wide.
            if (ghost->stretches) size += {global().xscale, global().yscale};
            canvas.sprite(ghost->sprite, pointer() + Vec2{lift, lift},
                          {.scale = size, .angle = ghost->turns ? angle : 0});
        }
        // Independent of the spawn code, so it can appear with a piece or alone.
        if (global().horde) canvas.sprite(spr_jailerradius, pointer() + Vec2{25, lift}, {.angle = angle});
    }
};

}  // namespace

void add_build_preview(Catalog& catalog) {
    catalog.add<Preview>(kind::overlaybuild);
}

}  // namespace qx
