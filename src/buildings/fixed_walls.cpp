// The walls that maps and houses are made of. They break into a heap, from which humans build them up again.

#include "buildings/obstacle.h"
#include "buildings/topics.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

/// What becomes of a wall once its broken piece lies there.
enum class Fall : std::uint8_t {
    lingers,  ///< it stands one more second
    at_once,  ///< it is gone before the piece can take its angle and scales
    // The wall stays where it is for good, on top of its broken piece, and its `death_check` stays
    // stopped.
    never,
};

struct WallTraits {
    Kind kind;
    SpriteId look;
    double health;
    Kind broken;
    bool removable = true;
    Fall fall = Fall::lingers;
};

struct BrokenTraits {
    Kind kind;
    SpriteId look;
    Kind whole;
};

void take_pose(Instance& follower, const Instance& model) {
    follower.set_scale(model.scale());
    follower.set_image_angle(model.image_angle());
}

class FixedWall : public Obstacle {
public:
    // Only a reference to the traits is kept, so they must outlive the wall.
    explicit FixedWall(const WallTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on) {
        wears(on);
        stops_shots(on);
    }

    void on_create() override {
        wall_health = traits_.health;
        start_regenerating();
        arm(death_check, 1);
    }

    void on_timer(int slot) override {
        // The removal slot belongs to this class and has to be caught before the base sees it.
        // `collapse` arms it for walls that linger.
        if (slot == removal) return destroy();
        Obstacle::on_timer(slot);
    }

    void on_hold() override {
        if (traits_.removable) remove_by_tool_in_free_play(*this);
    }

private:
    enum Timer { removal = 1 };

    // Stopping the check comes first, because a wall that lingers or never falls is still there
    // afterwards, and another check could lay a second piece.
    void collapse() override {
        stop(death_check);
        Instance* piece = create_here(traits_.broken, layer::Buildings);
        // Returning here skips `take_pose`, so this piece keeps the scale and angle it was created
        // with.
        if (traits_.fall == Fall::at_once) return destroy();
        take_pose(*piece, *this);
        if (traits_.fall == Fall::lingers) arm(removal, 60);
    }

    const WallTraits& traits_;
};

/// Stands aside by day, and in its place at night.
class SlidingWall : public FixedWall {
public:
    using FixedWall::FixedWall;

    // Moves only when day and night change places. By day the first update shifts the wall 30 to
    // the right and sets `switchoff`; at nightfall the two differ again and it moves 30 back, to
    // exactly where it stood. A wall created at night does not move until morning.
    void on_update() override {
        constexpr Vec2 slide{30, 0};
        const bool day = !global().night;
        if (switchoff == day) return;
        switchoff = day;
        move_by(day ? slide : -slide);
    }

private:
    bool switchoff = false;  ///< it stands aside
};

/// Its `wall_health` counts the work done towards the new wall.
class BrokenWall : public ObstacleRecord {
public:
    explicit BrokenWall(const BrokenTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on) { on(kind::humanPC, &BrokenWall::work); }

    void on_timer(int slot) override {
        if (slot == removal) return destroy();
        // Any slot but `removal` counts as `rebuild`. The new wall takes the scale and angle of
        // the heap, which in most cases had them from the old wall.
        take_pose(*create_here(traits_.whole, layer::Buildings), *this);
    }

private:
    enum Timer { rebuild = 1, removal = 3 };

    void work() {
        constexpr double work_needed = 100;
        // The test comes before the count, so the contact that brings the work to 100 starts
        // nothing and the next one does. The new wall then appears after 10 frames, and the heap
        // goes after 200. While `removal` is armed, humans who still touch the heap cannot start
        // either timer again, which would put off the removal and could build more walls.
        if (wall_health >= work_needed && !armed(removal)) {
            arm(rebuild, 10);
            arm(removal, 200);
        }
        // Under `thrive` contacts add no work, though a heap that already has its 100 can still be
        // rebuilt.
        if (!global().thrive) ++wall_health;
    }

    const BrokenTraits& traits_;
};

// Each `broken` kind needs a row in `broken_walls`, or nothing would turn the heap back into a
// wall. The unbreakable kinds share the heaps of plain metal walls, so what is rebuilt from those
// is a plain metal wall.
constexpr WallTraits walls[] = {
    {.kind = kind::drywallhorizontal,
     .look = spr_drywallhorizontal,
     .health = 1000,
     .broken = kind::drywallhorizontalbroken},
    {.kind = kind::drywallvertical, .look = spr_drywallvertical, .health = 1000, .broken = kind::drywallverticalbroken},
    {.kind = kind::woodhorizontal,
     .look = spr_woodhorizontal,
     .health = 3000,
     .broken = kind::woodhorizontalbroken,
     .removable = false},
    {.kind = kind::woodvertical,
     .look = spr_woodvertical,
     .health = 3000,
     .broken = kind::woodverticalbroken,
     .removable = false},
    {.kind = kind::brickhorizontal, .look = spr_brickhorizontal, .health = 5000, .broken = kind::brickhorizontalbroken},
    {.kind = kind::brickvertical, .look = spr_brickvertical, .health = 5000, .broken = kind::brickverticalbroken},
    {.kind = kind::metalhorizontal,
     .look = spr_metalhorizontal,
     .health = 10000,
     .broken = kind::metalhorizontalbroken,
     .fall = Fall::at_once},
    {.kind = kind::metalvertical, .look = spr_metalvertical, .health = 10000, .broken = kind::metalverticalbroken},
    {.kind = kind::metalhorizontalunbreakable,
     .look = spr_metalhorizontalunbreakable,
     .health = 1e9,
     .broken = kind::metalhorizontalbroken,
     .removable = false,
     .fall = Fall::never},
    {.kind = kind::metalverticalunbreakable,
     .look = spr_metalverticalunbreakable,
     .health = 10000,
     .broken = kind::metalverticalbroken,
     .removable = false},
};

constexpr WallTraits sliding_wall{.kind = kind::metalverticalunbreakabledaynight,
                                  .look = spr_metalverticalunbreakabledaynight,
                                  .health = 10000,
                                  .broken = kind::metalverticalbroken,
                                  .removable = false};

// The `whole` of a row should be the wall whose `broken` names the row's kind, so that a wall can
// break and be rebuilt over and over in the same material and direction.
constexpr BrokenTraits broken_walls[] = {
    {kind::drywallhorizontalbroken, spr_drywallhorizontalbroken, kind::drywallhorizontal},
    {kind::drywallverticalbroken, spr_drywallverticalbroken, kind::drywallvertical},
    {kind::woodhorizontalbroken, spr_woodhorizontalbroken, kind::woodhorizontal},
    {kind::woodverticalbroken, spr_woodverticalbroken, kind::woodvertical},
    {kind::brickhorizontalbroken, spr_brickhorizontalbroken, kind::brickhorizontal},
    {kind::brickverticalbroken, spr_brickverticalbroken, kind::brickvertical},
    {kind::metalhorizontalbroken, spr_metalhorizontalbroken, kind::metalhorizontal},
    {kind::metalverticalbroken, spr_metalverticalbroken, kind::metalvertical},
};

}  // namespace

// The sliding wall is added apart from the table because it needs a class of its own, though its
// traits have the same form.
void add_fixed_walls(Catalog& catalog) {
    for (const auto& traits : walls) catalog.add<FixedWall>(traits);
    catalog.add<SlidingWall>(sliding_wall);
    for (const auto& traits : broken_walls) catalog.add<BrokenWall>(traits);
}

}  // namespace qx
