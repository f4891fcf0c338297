#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets.h"
#include "runtime/drawing/colour.h"

namespace qx {

class Canvas;
class Random;

enum class EffectSize : std::uint8_t { small, medium, large };

/// Rain, fog and smoke: pictures that drift and fade and touch nothing. One set is drawn at one depth.
class Particles {
public:
    /// A grey streak that falls straight down for up to 100 frames and leaves a splash.
    void rain_drop(Vec2 at, Random& random);
    /// A wide bank of fog that fades in and out. `look` is a soft white sprite of any size.
    void cloud(SpriteId look, Vec2 at, EffectSize size, Colour colour, Random& random);
    /// A puff that rises, swells and thins out. `look` is a soft white sprite of any size.
    void smoke(SpriteId look, Vec2 at, EffectSize size, Colour colour, Random& random);

    /// Moves them on by one frame.
    void update();
    void draw(Canvas& canvas) const;
    void clear();
    std::size_t count() const { return drops_.size() + splashes_.size() + puffs_.size(); }

private:
    struct Drop {
        Vec2 position;
        double speed;
        double length;
        int life;
    };
    struct Splash {
        Vec2 position;
        int age = 0;
    };
    struct Puff {
        SpriteId look;
        Colour colour;
        Vec2 position;
        Vec2 velocity;
        double width;
        double growth;
        double angle;
        double peak_alpha;
        double peak_at;  ///< the share of its life after which it starts to fade
        int life;
        int age = 0;
    };

    std::vector<Drop> drops_;
    std::vector<Splash> splashes_;
    std::vector<Puff> puffs_;
};

}  // namespace qx
