/*
 * Keeps short-lived pictures in separate lists, ages them once a frame and hands them to a canvas.
 * The random values are drawn when an effect is added, so updating and drawing need no randomness.
 * A drop whose life runs out turns into a splash, and whatever is spent is erased at the end of
 * the same update.
 */
#include "runtime/drawing/particles.h"

#include "runtime/drawing/canvas.h"
#include "runtime/random.h"

namespace qx {
namespace {

constexpr int splash_life = 60;
constexpr double streak_length = 200;  ///< of a drop of size 1; a streak is about as long as its fall in a frame

/// Each size is twice the one before.
double factor(EffectSize size) {
    return 1 << static_cast<int>(size);
}

}  // namespace

void Particles::rain_drop(Vec2 at, Random& random) {
    drops_.push_back({at, random.real(10, 20), random.real(0.05, 0.1) * streak_length, random.integer(0, 100)});
}

void Particles::cloud(SpriteId look, Vec2 at, EffectSize size, Colour colour, Random& random) {
    puffs_.push_back({.look = look,
                      .colour = colour,
                      .position = at,
                      .velocity = Vec2{0.15, 0} + random.offset(0.08),
                      .width = 128 * factor(size),
                      .growth = 0.1,
                      .angle = random.angle(),
                      .peak_alpha = 0.3,
                      .peak_at = 0.5,
                      .life = 200});
}

void Particles::smoke(SpriteId look, Vec2 at, EffectSize size, Colour colour, Random& random) {
    // The size scales the scatter, speed, width and growth alike, so a large puff is a small one
    // magnified four times. A cloud scales its width alone.
    puffs_.push_back({.look = look,
                      .colour = colour,
                      .position = at + random.offset(2 * factor(size)),
                      .velocity = (Vec2{0.05, -0.5} + random.offset(0.12)) * factor(size),
                      .width = 6 * factor(size),
                      .growth = 0.25 * factor(size),
                      .angle = random.angle(),
                      .peak_alpha = 0.3,
                      .peak_at = 0.1,
                      .life = random.integer(40, 60)});
}

void Particles::update() {
    for (Splash& splash : splashes_) ++splash.age;
    for (Drop& drop : drops_) {
        // The test reads the life before lowering it, so a drop with life 0 lands in the next
        // update, at the place it had before this frame's fall. The splashes have aged by now, so
        // the new one starts at age 0.
        if (drop.life-- == 0) splashes_.push_back({drop.position});
        drop.position.y += drop.speed;
    }
    for (Puff& puff : puffs_) {
        puff.position += puff.velocity;
        puff.width += puff.growth;
        ++puff.age;
    }
    std::erase_if(splashes_, [](const Splash& splash) { return splash.age >= splash_life; });
    std::erase_if(drops_, [](const Drop& drop) { return drop.life < 0; });
    std::erase_if(puffs_, [](const Puff& puff) { return puff.age >= puff.life; });
}

void Particles::draw(Canvas& canvas) const {
    for (const Splash& splash : splashes_) {
        canvas.ellipse(Box::around(splash.position, {0.5, 0.35}),
                       {.alpha = 1 - static_cast<double>(splash.age) / splash_life});
    }
    for (const Drop& drop : drops_) {
        const Vec2 half{0, drop.length / 2};
        canvas.line(drop.position - half, drop.position + half, {.colour = colour::grey, .alpha = 0.5, .width = 0.6});
    }
    for (const Puff& puff : puffs_) {
        const double spent = static_cast<double>(puff.age) / puff.life;
        // Rises from 0 to 1 at `peak_at`, then falls back to 0 at the end of life. A cloud aged 50
        // of 200 has spent 0.25, so it gets min(0.5, 1.5) = 0.5 and an alpha of 0.15. `peak_at`
        // must lie strictly between 0 and 1, or a division by zero results.
        const double strength = std::min(spent / puff.peak_at, (1 - spent) / (1 - puff.peak_at));
        const double scale = puff.width / puff.look->size.x;
        canvas.sprite(
            puff.look, puff.position,
            {.scale = {scale, scale}, .angle = puff.angle, .colour = puff.colour, .alpha = puff.peak_alpha * strength});
    }
}

void Particles::clear() {
    drops_.clear();
    splashes_.clear();
    puffs_.clear();
}

}  // namespace qx
