// What zombies, shots, blasts and vehicles do to structures.

#include "buildings/site.h"
#include "model/sprites.h"
#include "model/zombie_record.h"

namespace qx {
namespace {

TEST(Zombie, WearsEachStructureAtItsOwnRate) {
    // Health lost in one visit with the setting on and off. Most structures lose nothing when it
    // is off; brickrotate and lamprotate wear the same either way, and generatorrotate loses
    // nothing in either case.
    const struct {
        Kind kind;
        double when_destructible, otherwise;
    } cases[] = {
        {kind::brickhorizontal, 3, 0}, {kind::windowvertical, 3, 0}, {kind::drywallrotate, 1, 0},
        {kind::brickrotate, 1, 1},     {kind::sandbags, 3, 0},       {kind::concretebarricade, 1, 0},
        {kind::rotategate, 1, 0},      {kind::lamprotate, 2, 2},     {kind::generatorrotate, 0, 0},
    };
    for (const auto& [kind, when_destructible, otherwise] : cases) {
        for (const bool destructible : {true, false}) {
            Site site;
            site.global.destructible = destructible;
            const auto& structure = site.build(kind);
            const double before = structure.wall_health;
            site.visit(kind::zombie);
            EXPECT_EQ(before - structure.wall_health, destructible ? when_destructible : otherwise) << name_of(kind);
        }
    }
}

TEST(Zombie, BreaksDoorsAndFurnitureWhateverTheSetting) {
    for (const Kind kind : {kind::door, kind::doorunbreakable, kind::tv1, kind::bed}) {
        Site site;
        site.global.destructible = false;
        site.create(kind);
        site.visit(kind::zombie, 100);
        site.run(50);
        EXPECT_EQ(site.count(kind), kind == kind::doorunbreakable ? 1 : 0) << name_of(kind);
    }
}

TEST(Zombie, SetsOffTheRedBarrel) {
    Site site;
    site.create(kind::rustybarrel1);
    site.visit(kind::zombie, 100);
    site.run(50);
    EXPECT_EQ(site.count(kind::rustybarrel1), 0);
    EXPECT_EQ(site.count(kind::flamexplosion), 1);
}

TEST(Zombie, IsHurtAndHeldBackByWaterThatNotEvenATankMoves) {
    for (const Kind kind : {kind::zombie, kind::zombietank}) {
        SCOPED_TRACE(name_of(kind));
        Site site;
        const auto& water = site.build(kind::water);
        // Just left of the water and level with it, so that being held back shows as a smaller x.
        const Vec2 shore{water.bounds().left - 1, spot.y};
        auto& zombie = site.create<ZombieRecord>(kind, shore);
        const double before = zombie.zombie_health;
        site.run();
        EXPECT_EQ(before - zombie.zombie_health, 1);
        EXPECT_LT(zombie.position().x, shore.x);
        EXPECT_EQ(water.position(), spot);
    }
}

/// Whether the shot gets past the structure, fired from `lead` pixels before it.
bool passes(Kind shot, double speed, Kind structure, double lead) {
    Site site;
    site.build(structure).set_image_angle(90);
    Instance& fired = site.create(shot, spot - Vec2{lead, 0});
    fired.face(0);
    fired.set_speed(speed);
    // Taken before the frames run, as the shot may be destroyed in them and the ref is what can
    // still be asked about it.
    const Ref ref = fired.ref();
    // Being alive is tested first, so that the position of a destroyed shot is not read. From a
    // lead of 20 the shot must travel more than 32 pixels to end the run early; one still alive at
    // the limit of 60 counts as having passed.
    site.run_until([&] { return !site.alive(ref) || fired.position().x > spot.x + 12; }, 60);
    return site.alive(ref);
}

TEST(Shot, NeverSlipsThroughAWallThatStopsIt) {
    const Globals global;
    const std::pair<Kind, double> shots[] = {
        {kind::pistolcop, global.pistolspeed},      {kind::shotguncop, 4.5},
        {kind::riflemilitary, global.ARspeed},      {kind::riflemilitaryhazmat, global.ARspeed},
        {kind::snipermilitary, global.sniperspeed}, {kind::semiautorifleraider, global.sniperspeed},
        {kind::tankshell, global.sniperspeed},      {kind::rpgrocket, global.shotgunspeed},
    };
    for (const auto& [shot, speed] : shots) {
        // Sandbags let each of these shots by, which shows that it flies far enough; otherwise a
        // shot that died early would be taken for one stopped by the wall.
        ASSERT_TRUE(passes(shot, speed, kind::sandbags, 20)) << name_of(shot);
        // A fast shot moves in long steps, so its start is moved back pixel by pixel over the
        // length of one step, to try the different places where it can land around the wall. At a
        // speed of 4.5 the starts run from 20 to 24.
        for (int lead = 20; lead <= 20 + speed; ++lead) {
            EXPECT_FALSE(passes(shot, speed, kind::brickhorizontal, lead)) << name_of(shot) << " from " << lead;
        }
    }
}

TEST(Shot, PassesWhatIsNoCoverAgainstIt) {
    // Some rows differ in the shot alone: woodrotate stops riflemilitary but not
    // riflemilitarytower, and windowhorizontal1 stops tankshell but not rpgrocket. The speed is 4
    // throughout, so the kinds decide.
    const struct {
        Kind shot, structure;
        bool gets_through;
    } cases[] = {
        {kind::riflemilitary, kind::woodrotate, false},   {kind::riflemilitarytower, kind::woodrotate, true},
        {kind::rifleraider, kind::brickhorizontal, true}, {kind::riflemilitary, kind::window, true},
        {kind::rpgrocket, kind::windowhorizontal1, true}, {kind::tankshell, kind::windowhorizontal1, false},
    };
    for (const auto& [shot, structure, gets_through] : cases) {
        EXPECT_EQ(passes(shot, 4, structure, 20), gets_through) << name_of(shot) << " at " << name_of(structure);
    }
}

TEST(Blast, TakesSomeThingsAtOnceAndSparesWallsThatAreNotDestructible) {
    Site site;
    site.global.destructible = false;
    const auto& wall = site.build(kind::drywallvertical);
    const auto& tree = site.create(kind::tree);
    for (const Kind kind : {kind::floorwood, kind::generator, kind::houselight, kind::streetlight}) site.create(kind);
    site.visit(kind::explosionnuke, 30);
    // With the setting off the wall keeps its full health, while the same blast changes the tree's
    // image and removes the floor, the generator and the house light.
    EXPECT_EQ(wall.wall_health, 1000);
    EXPECT_EQ(tree.image_index(), 1);
    for (const Kind kind : {kind::floorwood, kind::generator, kind::houselight}) EXPECT_EQ(site.count(kind), 0);
    EXPECT_EQ(site.count(kind::streetlight), 1);

    site.global.destructible = true;
    site.visit(kind::explosionnuke);
    // Accepts a loss of 10 to 30 points, so the damage is not pinned to one number.
    EXPECT_NEAR(wall.wall_health, 980, 10);
}

TEST(Gate, OpensInStepsAsAVehicleNears) {
    const std::pair<double, SpriteId> cases[] = {{80, spr_barbwiregateleft1},
                                                 {60, spr_barbwiregateleft2},
                                                 {50, spr_barbwiregateleft3},
                                                 {40, spr_barbwiregateleft4}};
    for (const auto& [distance, look] : cases) {
        Site site;
        const auto& gate = site.build(kind::rotategate);
        const Box shut = gate.bounds();
        // The car is put in place just before the sixtieth frame, in which the gate must take its
        // new look.
        site.run(59);
        auto& car = site.create(kind::copcar, spot + Vec2{0, 200});
        // Corrects the car by the measured gap: with 150 measured and 80 wanted, it moves up by
        // 70.
        car.move_by({0, distance - gate.distance_to(car)});
        site.run();
        EXPECT_TRUE(site.draws(look)) << distance;
        // The picture opens, but the box stays as it was when shut.
        EXPECT_EQ(gate.bounds(), shut);
    }
}

TEST(Roof, LiftsWithThoseItJoinsAndShowsTheFurniture) {
    Site site;
    // Lies 160 to the side of the roof that is visited and lifts with it, while the one 200 below
    // stays in place.
    const auto& joined = site.create(kind::roof1, spot + Vec2{160, 0});
    const auto& apart = site.create(kind::roof1, spot + Vec2{0, 200});
    site.create(kind::roof1);
    site.create(kind::bed, joined.position());
    EXPECT_FALSE(site.draws(spr_bed));

    site.visit(kind::frank, 40);
    EXPECT_FALSE(joined.visible);
    EXPECT_TRUE(apart.visible);
    EXPECT_TRUE(site.draws(spr_bed));
    // The roof is still lifted after 49 more frames and returns in the fiftieth, which hides the
    // bed again.
    site.run(49);
    EXPECT_FALSE(joined.visible);
    site.run();
    EXPECT_TRUE(joined.visible);
    EXPECT_FALSE(site.draws(spr_bed));
}

}  // namespace
}  // namespace qx
