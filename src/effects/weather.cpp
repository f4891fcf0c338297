/*
 * Spawns weather at random points of the world on each update while the global weather flag is
 * set: fog goes into the game's shared effects, rain into particles that its actor updates and
 * draws itself.
 */
#include "effects/topics.h"
#include "model/actor.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

class Fog : public Actor {
public:
    void on_update() override {
        if (!global().weather) return;
        const EffectSize size = random().pick({EffectSize::small, EffectSize::medium, EffectSize::large});
        game().effects.cloud(spr_cloud, random().point(world().area()), size, colour::grey, random());
    }
};

/// It keeps its own drops, so that they fall on its layer, under the night.
class Rain : public Actor {
public:
    void on_update() override {
        // Runs before the weather test, so drops already falling finish after the weather is
        // switched off.
        drops_.update();
        if (!global().weather) return;
        for (int left = random().integer(5, 25); left > 0; --left) {
            drops_.rain_drop(random().point(world().area()), random());
        }
    }

    void on_draw(Canvas& canvas) const override { drops_.draw(canvas); }

private:
    Particles drops_;
};

}  // namespace

void add_weather(Catalog& catalog) {
    catalog.add<Fog>(kind::fogeffect);
    catalog.add<Rain>(kind::rain_gen).drawn_on = layer::Weather;
}

}  // namespace qx
