
/*
 * Plays explosions of several kinds with one actor class and a table that holds their differences.
 * Each update enlarges the blast and moves its animation on. A timer lays the crater, or the end
 * of the animation does if that comes sooner, and then the blast destroys itself.
 */
#include <algorithm>

#include "effects/topics.h"
#include "model/actor.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

// The defaults describe a common blast, and a row in the table names just what differs.
struct BlastTraits {
    Kind kind;
    SpriteId look;
    Kind crater = kind::cratersdb;
    double scale = 0.5;
    double growth = 0.01;     ///< in a sixtieth of a second
    double frame_growth = 0;  ///< in a frame, however long
    SoundId sound{};
    int last_frame = 25;
    bool turned = true;
};

/// It only grows and plays: whatever it covers hurts itself, in every frame.
class Blast : public Actor {
public:
    explicit Blast(const BlastTraits& traits) : traits_(traits) { set_look(traits.look); }

    void on_create() override {
        set_scale(traits_.scale);
        if (traits_.turned) set_image_angle(random().real(0, 720));
        // Stops the sprite from running by itself, since on_update sets the frame.
        set_image_speed(0);
        audio().play(traits_.sound);
        arm(crater, 30);
    }

    void on_timer(int /*slot*/) override { lay_crater(); }

    // It counts its own frames: the sprite's would wrap in a long frame, and the blast would start again.
    void on_update() override {
        const double elapsed = global().delta_factor;
        // Reads x alone, as the scale is kept equal on both axes. From 0.5 with growth 0.01, a
        // nominal frame gives 0.51 and one twice as long gives 0.52.
        set_scale(scale().x + traits_.growth * elapsed + traits_.frame_growth);
        played_ += traits_.look->speed * elapsed;
        set_image_index(played_);
        if (!above(played_, traits_.last_frame)) return;
        // A timer still armed means that no crater has been laid yet, so each blast leaves one,
        // however short its animation.
        if (armed(crater)) lay_crater();
        destroy();
    }

private:
    enum Timer { crater };

    void lay_crater() { create_here(traits_.crater); }

    // Held by reference, so the traits must outlive the blast.
    const BlastTraits& traits_;
    double played_ = 0;
};

// Designated initialisers must follow the order of the fields in BlastTraits. The flamexplosion
// row, for one, takes the crater cratersdb, growth 0.01 and last frame 25 from the defaults.
constexpr BlastTraits blasts[] = {
    {.kind = kind::explosionnuke,
     .look = spr_explosionnuke,
     .crater = kind::craternukeexplode,
     .scale = 0.1,
     .growth = 0.1,
     .last_frame = 46,
     .turned = false},
    {.kind = kind::flamexplosion, .look = spr_flamexplosion, .scale = 0.1},
    {.kind = kind::tankshellexplosion, .look = spr_tankshellexplosion},
    {.kind = kind::rpgexplosion, .look = spr_rpgexplosion, .crater = kind::craterrpg, .growth = 0},
    {.kind = kind::sdbexplosion, .look = spr_sdbexplosion, .sound = SDB},
    {.kind = kind::mdbexplosion,
     .look = spr_mdbexplosion,
     .crater = kind::cratermdb,
     .scale = 1,
     .growth = 0,
     .frame_growth = 0.01,
     .sound = MDB},
    {.kind = kind::hdbexplosion, .look = spr_hdbexplosion, .crater = kind::craterhdb, .scale = 2, .sound = MDB},
};

// Frames count from 0, so a last frame of 25 needs a sprite of at least 26.
static_assert(std::ranges::all_of(blasts, [](const BlastTraits& row) { return row.look->frames > row.last_frame; }));

}  // namespace

void add_blasts(Catalog& catalog) {
    for (const auto& traits : blasts) catalog.add<Blast>(traits);
}

}  // namespace qx
