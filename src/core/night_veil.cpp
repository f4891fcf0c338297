/*
 * Darkens the view at night and cuts holes into the dark wherever something shines. Everything
 * drawn between begin_veil() and end_veil() shapes the veil, and whatever comes after is painted
 * on top of it. The table covers kinds whose light depends on nothing but their place, angle and
 * scale, while vehicles and fires have functions of their own. By day nothing is drawn at all.
 */
#include <cstdint>
#include <optional>

#include "core/topics.h"
#include "model/sprites.h"
#include "model/vehicle_record.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

// Tested once per table entry, not per instance, so a condition switches a whole kind on or off.
enum class Shines : std::uint8_t { always, in_free_play, with_power };

/// A hole in the dark around every instance of a kind, turned as the instance is.
struct Light {
    Kind bearer;
    SpriteId shape;
    std::optional<double> scale{};  ///< none for the bearer's own
    Shines shines = Shines::always;
};

// An entry that names no scale, like the last one, takes its bearer's own, and one that names no
// condition always shines. A kind may be listed without having instances on the map, as cut() then
// draws nothing.
constexpr Light lights[] = {
    {kind::military, spr_light, 0.4},
    {kind::merc, spr_light, 0.4},
    {kind::jackhero, spr_light, 0.8},
    {kind::frank, spr_light, 0.8},
    {kind::marco, spr_light, 0.8},
    {kind::zoey, spr_light, 0.8},
    {kind::cop, spr_light, 0.4},
    {kind::civilianmilitia, spr_light, 0.4},
    {kind::collector, spr_light, 0.4, Shines::in_free_play},
    {kind::swatelite, spr_light, 0.4},
    {kind::houselight, spr_streetlight, 0.25, Shines::with_power},
    {kind::houselight2, spr_houselight1, 0.25, Shines::with_power},
    {kind::streetlight, spr_streetlight2, 0.25, Shines::with_power},
    {kind::floodlights, spr_light, 0.8, Shines::with_power},
    {kind::floodlightrotate, spr_light, 0.8, Shines::with_power},
    {kind::lamprotate, spr_houselight2, 1, Shines::with_power},
    {kind::mainlight, spr_mainlight, std::nullopt, Shines::with_power},
    {kind::humanPC, spr_unitquillet, 0.25},
    {kind::bulletP, spr_bulletaura, 0.25},
    {kind::explosionnuke, spr_nuke},
};

/// Draws the night over the whole view.
class NightVeil final : public Actor {
public:
    void on_draw(Canvas& canvas) const override {
        if (!global().night) return;
        canvas.begin_veil(global().daynighttime);
        for (const Light& light : lights) {
            if (shining(light)) cut(canvas, light);
        }
        cut_vehicles(canvas);
        cut_fires(canvas);
        canvas.end_veil();
        // Must stay behind end_veil(): these lights are seen as pictures over the dark, not as
        // holes in it.
        draw_emergency_lights(canvas);
    }

private:
    bool shining(const Light& light) const {
        if (light.shines == Shines::in_free_play) return !global().thrive;
        // One generator anywhere on the map is enough. When the last one is gone, all lights of
        // this sort go out together.
        if (light.shines == Shines::with_power) return world().exists(kind::generator);
        return true;
    }

    void cut(Canvas& canvas, const Light& light) const {
        for (const Instance& bearer : world().all(light.bearer)) {
            // A given scale applies to both axes, while the bearer's own may stretch the light
            // differently across and along.
            const Vec2 size = light.scale ? Vec2{*light.scale, *light.scale} : bearer.scale();
            canvas.sprite(light.shape, bearer.position(), {.scale = size, .angle = bearer.image_angle()});
        }
    }

    void cut_vehicles(Canvas& canvas) const {
        for (const auto& vehicle : world().all<VehicleRecord>(kind::vehicles)) {
            const double ahead = vehicle.direction();
            // Every vehicle has this faint glow, even a wreck. The headlights below need VehicleHP
            // above 0.
            canvas.sprite(spr_unitquillet, vehicle.position(), {.scale = {0.7, 0.5}, .angle = ahead});
            if (vehicle.VehicleHP > 0) {
                canvas.sprite(spr_vehiclelight, vehicle.position(), {.scale = {0.5, 0.2}, .angle = ahead});
            }
        }
    }

    void cut_fires(Canvas& canvas) const {
        for (const Instance& fire : world().all(kind::campfirerotate)) {
            // Uses the fire's own frame and angle, so the light moves in step with the flames.
            canvas.sprite(spr_campfirelight, fire.position(),
                          {.frame = fire.image_index(), .scale = {0.8, 0.8}, .angle = fire.image_angle()});
        }
        // Drawing must not use up the game's own random numbers.
        Random flicker(world().frame());
        for (const Instance& flame : world().all(kind::flame)) {
            // The generator is seeded with the frame number, so drawing a frame twice gives the
            // same sizes, and the next frame gives new ones. Flames take their numbers in turn,
            // first the width and then the height, so a flame's size also depends on how many come
            // before it.
            const Vec2 size{flicker.real(0.2, 0.25), flicker.real(0.4, 0.5)};
            canvas.sprite(spr_fireaura, flame.position(), {.scale = size, .angle = flame.image_angle()});
        }
    }

    void draw_emergency_lights(Canvas& canvas) const {
        for (const auto& car : world().all<VehicleRecord>(kind::copcar)) {
            // A wrecked car stops flashing, but the cars after it are still drawn.
            if (car.VehicleHP <= 0) continue;
            canvas.sprite(spr_coplightsemerge, car.position(), {.scale = {0.45, 0.45}, .angle = car.image_angle()});
        }
    }
};

}  // namespace

void add_night_veil(Catalog& catalog) {
    catalog.add<NightVeil>(kind::daynightcontroller);
}

}  // namespace qx
