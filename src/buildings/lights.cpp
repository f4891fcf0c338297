// Where light comes from. The night overlay draws the light itself.

#include "buildings/piece.h"
#include "buildings/topics.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

/// Shows frame 1 at night while a generator runs.
class Lamp : public Piece {
public:
    using Piece::Piece;

private:
    void refresh_look() override {
        arm(refresh, refresh_period);
        set_image_index(global().night && world().exists(kind::generator) ? 1 : 0);
    }
};

class Campfire : public Piece {
public:
    using Piece::Piece;

    void on_create() override {
        Piece::on_create();
        refresh_look();
    }

private:
    void refresh_look() override {
        arm(refresh, refresh_period);
        set_image_speed(random().real(0.8, 1.2));
    }
};

/// Embers, which glimmer for a while and then are gone.
class DeadCampfire : public Lamp {
public:
    using Lamp::Lamp;

    void on_create() override {
        Lamp::on_create();
        set_image_speed(1);
        arm(burn_out, 10000);
    }

    void on_timer(int slot) override {
        if (slot == burn_out) return destroy();
        Lamp::on_timer(slot);
    }

private:
    enum Timer { burn_out = 5 };
};

struct MarkerTraits {
    Kind kind;
    SpriteId look;
    double look_scale = 1;
    bool blastproof = false;
};

/// A light that belongs to the map. Its scale is that of its light, so the fitting is drawn at a size of its own.
class LightMarker : public Actor {
public:
    explicit LightMarker(const MarkerTraits& traits) : traits_(traits) {
        set_sprite(traits.look);
        set_shape(Shape::upright(traits.look->shape.size * traits.look_scale));
    }

    void on_create() override {
        if (!traits_.blastproof) arm(blast_check, 30);
    }

    void on_timer(int /*slot*/) override {
        arm(blast_check, 60);
        if (nearer_than(kind::explosionnuke, 1)) destroy();
    }

    void on_draw(Canvas& canvas) const override {
        canvas.sprite(sprite(), position(),
                      {.scale = {traits_.look_scale, traits_.look_scale}, .angle = image_angle()});
    }

private:
    enum Timer { blast_check = 1 };

    const MarkerTraits& traits_;
};

constexpr MarkerTraits markers[] = {
    {.kind = kind::houselight, .look = spr_ceilinglamp},
    {.kind = kind::houselight2, .look = spr_ceilinglamp},
    {.kind = kind::floodlights, .look = spr_floodlights, .look_scale = 0.5},
    {.kind = kind::streetlight, .look = spr_streetlamp, .blastproof = true},
    {.kind = kind::mainlight, .look = spr_ceilinglamp, .blastproof = true},
};

constexpr PieceTraits floodlight{
    .kind = kind::floodlightrotate, .look = spr_floodlights, .scale = 0.5, .wear = block_wear};
constexpr PieceTraits lamp{.kind = kind::lamprotate, .look = Sheet<2>(spr_lightpole), .scale = 0.1, .wear = block_wear};

constexpr PieceTraits campfire(Kind kind, SpriteId look) {
    return {.kind = kind, .look = look, .scale = 0.3, .wear = block_wear, .turns = false};
}

}  // namespace

void add_lights(Catalog& catalog) {
    catalog.add<Piece>(floodlight);
    catalog.add<Lamp>(lamp);
    catalog.add<Campfire>(campfire(kind::campfirerotate, spr_campfire));
    catalog.add<DeadCampfire>(campfire(kind::campfiredead, spr_campfiredead));
    for (const auto& traits : markers) {
        auto& marker = catalog.add<LightMarker>(traits);
        // Roofs share its layer, and one that a load creates anew would lie on top of them.
        if (traits.look == spr_ceilinglamp) marker.drawn_on = layer::Towers;
    }
}

}  // namespace qx
