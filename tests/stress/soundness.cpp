/*
 * Checks that the numbers which place and move things in a game are finite, and throws at the
 * first that is not. The camera comes first, then the instances, and only then is the frame drawn
 * and its sprites checked in both passes. A bad instance is thus reported by its kind, before any
 * sprite drawn from it.
 */
#include "stress/soundness.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/drawing/draw_list.h"

namespace qx {
namespace {

/// A sum is finite only if all of its terms are.
template <class... Numbers>
bool finite(Numbers... numbers) {
    // Opposite infinities cannot cancel out, since their sum is NaN. The leading 0.0 makes it a
    // sum of doubles.
    return std::isfinite((0.0 + ... + numbers));
}

bool is_sound(const Instance& instance) {
    const Box box = instance.bounds();
    return finite(box.left, box.top, box.right, box.bottom, instance.speed(), instance.path_speed, instance.direction(),
                  instance.image_angle());
}

[[noreturn]] void reject(const Game& game, std::string_view what) {
    throw std::runtime_error(std::string(what) + " is not finite in frame " + std::to_string(game.world.frame()) +
                             ", in " + std::string(game.room().name));
}

void check_sprites(const Game& game, const std::vector<Draw>& pass) {
    for (const Draw& draw : pass) {
        const auto* sprite = std::get_if<SpriteDraw>(&draw);
        // Draws of other types give a null pointer here and are passed over.
        if (sprite && !finite(sprite->x, sprite->y, sprite->scale_x, sprite->scale_y, sprite->angle, sprite->alpha)) {
            reject(game, "a drawn sprite");
        }
    }
}

}  // namespace

std::vector<Kind> all_kinds() {
    std::vector<Kind> kinds(kind_tree().size());
    // A kind is its row in the kind tree, so counting the rows gives each kind once.
    for (std::size_t index = 0; index < kinds.size(); ++index) kinds[index] = static_cast<Kind>(index);
    return kinds;
}

void check_soundness(const Game& game, DrawList& picture) {
    const Camera& camera = game.camera;
    if (!finite(camera.position.x, camera.position.y, camera.size.x, camera.size.y)) reject(game, "the camera");
    for (const Kind kind : all_kinds()) {
        for (const Instance& instance : game.world.census().exactly(kind).walk()) {
            if (!is_sound(instance)) reject(game, kind_tree()[kind].name);
        }
    }
    game.draw(picture);
    check_sprites(game, picture.world);
    check_sprites(game, picture.gui);
}

void run_checked(Game& game, int frames) {
    DrawList picture;
    while (frames-- > 0) {
        game.step();
        check_soundness(game, picture);
    }
}

}  // namespace qx
