/*
 * Strikes zombies with shots, blasts and vehicles, and checks what they lose, whether the shot
 * flies on and what a death leaves behind. Each test builds a Pen, lets strike or a few frames do
 * the harm, and then reads the records or counts kinds. Losses are random for many shots, so
 * expect_hits repeats the strike and checks the ends of a range instead of one value. Other tests
 * set health or globals by hand and expect exact frame counts, which one more call of run would
 * change.
 */
#include "model/obstacle_record.h"
#include "model/vehicle_record.h"
#include "runtime/world/catalog.h"
#include "zombies/pen.h"

namespace qx {
namespace {

constexpr bool flies_on = true;

// One shot and what it should do to the target given to expect_hits. A row that leaves out passes
// expects the shot to be gone after the strike.
struct Row {
    Kind shot;
    Range loss;
    bool passes = false;
};

/// Over many fresh zombies, the losses fill the row's range and stay within it.
void expect_hits(Kind target, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << name_of(row.shot) << " on " << name_of(target));
        Pen pen;
        // Starts inside out, so the first loss measured becomes both the lowest and the highest.
        Range seen{infinity, 0};
        for (int each = 0; each < 200; ++each) {
            ZombieRecord& zombie = pen.zombie(target);
            // Far above the losses in the tables, so an ordinary hit leaves the zombie alive and
            // its loss can be read.
            zombie.zombie_health = 1000;
            const Ref ref = zombie.ref();
            ASSERT_EQ(pen.strike(zombie, row.shot), row.passes);
            // A strike may still end the zombie. The reference is then stale, so the Ref taken
            // beforehand decides whether there is a loss to read.
            if (pen.alive(ref)) {
                const double loss = 1000 - zombie.zombie_health;
                seen = {std::min(seen.low, loss), std::max(seen.high, loss)};
            }
            // A zombie or explosion left at the same spot would take or add harm in the next
            // round.
            pen.game.world.destroy_all(kind::zombie);
            pen.game.world.destroy_all(kind::explosionnuke);
        }
        // Shifting the centre inwards by the slack makes the check one-sided. For a range of 15 to
        // 30 the slack is 0.6, so the lowest loss must lie between 15 and 16.2 and the highest
        // between 28.8 and 30. Where both ends are equal the slack is 0 and only the rounding
        // allowance of 1e-9 is left.
        const double slack = (row.loss.high - row.loss.low) / 25;
        EXPECT_NEAR(seen.low, row.loss.low + slack, slack + 1e-9);
        EXPECT_NEAR(seen.high, row.loss.high - slack, slack + 1e-9);
    }
}

TEST(Hits, OnAZombie) {
    // The last row expects a shot that passes through and takes nothing, which still has to be
    // checked, as a loss of 0 is part of the rule.
    expect_hits(kind::zombie, {{kind::pistolcop, {15, 30}},
                               {kind::shotguncop, {5, 25}},
                               {kind::riflemilitary, {20, 50}},
                               {kind::riflemilitarytower, {20, 50}},
                               {kind::riflemilitaryhazmat, {20, 40}},
                               {kind::riflemilitarybig, {25, 100}},
                               {kind::turretshots, {15, 30}},
                               {kind::rifleraider, {10, 30}},
                               {kind::pistolraider, {5, 15}},
                               {kind::semiautorifleraider, {30, 60}},
                               {kind::MGbullet, {40, 100}},
                               {kind::APCbullet1, {40, 100}},
                               {kind::snipermilitary, {100}, flies_on},
                               {kind::sniperzoey, {100}, flies_on},
                               {kind::bulletstormbullet, {10, 20}, flies_on},
                               {kind::zoeyfatshot, {200}, flies_on},
                               {kind::flame, {1}, flies_on},
                               {kind::raidervanbullet, {0}, flies_on}});
}

TEST(Hits, WhereOtherKindsDiffer) {
    // The same shot can differ in both columns: a snipermilitary takes 100 here too, but stops in
    // this target, while it flies on through a plain zombie. The flame takes 0.2 instead of 1.
    expect_hits(kind::zombielower2, {{kind::shotguncop, {5, 15}},
                                     {kind::riflemilitary, {20, 40}},
                                     {kind::snipermilitary, {100}},
                                     {kind::bulletstormbullet, {10, 25}},
                                     {kind::APCbullet, {20, 40}},
                                     {kind::zoeyfatshot, {200}, flies_on},
                                     {kind::flame, {0.2}, flies_on}});
    expect_hits(kind::zombieswateliteflame, {{kind::pistolcop, {5, 30}},
                                             {kind::shotguncop, {1, 10}},
                                             {kind::snipermilitary, {100}},
                                             {kind::submachine, {1, 5}},
                                             {kind::MGbullet, {40, 100}}});
    expect_hits(kind::zombiemutatedhydra, {{kind::APCbullet, {20, 40}},
                                           {kind::snipermilitary, {100}},
                                           {kind::submachine, {1, 5}},
                                           {kind::flame, {0.2}, flies_on}});
    expect_hits(kind::zombienightfeeder, {{kind::flame, {0.05}, flies_on}});
    expect_hits(kind::spawnerzombiemedic1, {{kind::riflemilitary, {20, 50}}});
}

TEST(Hits, ASpentBulletHurtsOneOfAPileAndAPiercingOneAll) {
    // The first two rows differ only in the penetrate setting, which turns a pistol shot from one
    // that hurts a single zombie into one that hurts the whole pile. The sniper shot does so
    // without the setting.
    const struct {
        Kind shot;
        bool penetrate;
        int hurt;
    } shots[] = {{kind::pistolcop, false, 1}, {kind::pistolcop, true, 20}, {kind::snipermilitary, false, 20}};
    for (const auto& each : shots) {
        Pen pen;
        pen.global.penetrate = each.penetrate;
        // All twenty stand on the default spot, so a single shot overlaps the whole pile.
        for (int made = 0; made < 20; ++made) pen.zombie();
        pen.strike(*pen.first(kind::zombie), each.shot);
        int hurt = 0;
        // A new zombie has 100 health, so anything below that counts as hurt.
        for (const auto& zombie : pen.game.world.all<ZombieRecord>(kind::zombie)) hurt += zombie.zombie_health < 100;
        EXPECT_EQ(hurt, each.hurt);
        EXPECT_EQ(pen.count(kind::zombieblood1), each.hurt);
    }
}

TEST(Hits, NoBulletSkipsEvenTheSmallestZombie) {
    constexpr double fastest_muzzle_speed = 11;
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        const auto shot = static_cast<Kind>(row);
        Pen pen;
        if (!kind_tree().counts_as(shot, kind::bulletP)) continue;
        // Kinds without a handler for this pair never act on the zombie, so their speed does not
        // matter here.
        if (pen.game.world.catalog().handler(kind::zombieabominationsmaller, shot) == nullptr) continue;

        // The longest step of its whole flight must be shorter than the stretch in which the two touch.
        const Instance& zombie = pen.zombie(kind::zombieabominationsmaller, {500, 900});
        Instance& bullet = pen.create(shot);
        // Two boxes overlap along a path as long as both widths together. With widths of 8 and 4,
        // say, that is 12, and a step of 11 cannot jump from one side to the other without a frame
        // of contact.
        const double stretch = zombie.bounds().width() + bullet.bounds().width();
        bullet.set_speed(fastest_muzzle_speed);
        double longest = 0;
        const Ref ref = bullet.ref();
        // The frame runs before alive is asked, both at the start and after each pass, so the
        // bullet's position is read only while it exists. Measuring the whole flight also covers a
        // bullet that changes its speed on the way.
        for (pen.run(); pen.alive(ref); pen.run()) {
            longest = std::max(longest, distance(bullet.previous_position(), bullet.position()));
        }
        EXPECT_LT(longest, stretch) << name_of(shot);
    }
}

TEST(Hits, AnSmgHoldsAZombieBackAndBleedsItAtEveryTenthRound) {
    Pen pen;
    ZombieRecord& zombie = pen.zombie();
    // Eleven rounds and not ten, because the two stains expected below fit marks at the first and
    // the eleventh round.
    for (int round = 0; round < 11; ++round) pen.strike(zombie, kind::submachine);
    pen.run();
    // The speed is slightly below zero, so the zombie is not just stopped but drifts backwards.
    EXPECT_EQ(zombie.speed(), -0.01);
    EXPECT_EQ(pen.count(kind::zombieblood1), 2);
}

// Two rounds go into each zombie, to tell a draw for each round from a single draw for both. A
// plain zombie may then take one head shot out of two, while a sleeper takes none or both, which
// is why mixed must stay 0 for it.
TEST(Hits, HeadShotsAreDrawnForEachRoundButOnceForASleeper) {
    for (const Kind target : {kind::zombie, kind::zombielower}) {
        Pen pen;
        int total = 0;
        int mixed = 0;
        for (int each = 0; each < 400; ++each) {
            ZombieRecord& zombie = pen.zombie(target);
            pen.strike(zombie, kind::submachine);
            pen.strike(zombie, kind::submachine);
            // The cast drops the small losses of body hits. Two losses of 5 leave 90 health and
            // give 10 / 100, which becomes 0, while one loss of 100 and one of 5 leave -5 and give
            // 105 / 100, which becomes 1.
            const int head_shots = static_cast<int>((100 - zombie.zombie_health) / 100);
            total += head_shots;
            mixed += head_shots == 1;
            zombie.destroy();
        }
        // The 160 is one in five of the 800 rounds. The 200 is two head shots each for one in four
        // of the 400 sleepers. The wide margin of 60 allows for chance.
        EXPECT_NEAR(total, target == kind::zombie ? 160 : 200, 60);
        EXPECT_EQ(mixed > 0, target == kind::zombie);
    }
}

TEST(Hits, EveryBlastHurtsAndShellsMakeTheirs) {
    for (const Kind cause :
         {kind::explosionnuke, kind::flamexplosion, kind::tankshellexplosion, kind::rpgexplosion, kind::sdbexplosion,
          kind::mdbexplosion, kind::hdbexplosion, kind::tankshell, kind::rpgrocket, kind::minebomb}) {
        Pen pen;
        const ZombieRecord& zombie = pen.zombie();
        pen.create(cause);
        // A cause that is not itself an explosion needs one frame more, in which it makes its own.
        // The count has to be taken before the first frame runs.
        const int delay = pen.count(kind::explosionnuke) == 0 ? 1 : 0;
        pen.run(3 + delay);
        EXPECT_EQ(zombie.zombie_health, 70) << name_of(cause);
    }
}

TEST(Death, OnlyAWakingZombieGivesExperienceAndFireLeavesNothing) {
    Pen pen;
    pen.global.thrive = true;
    pen.zombie(kind::zombiecop).zombie_health = 0;
    pen.zombie(kind::zombielower).zombie_health = 0;
    ZombieRecord& burning = pen.zombie(kind::zombiecop, {900, 900});
    burning.zombie_health = 10;
    pen.strike(burning, kind::flame);
    // The added 1 is the frame that strike has already run, so the burning lasts 120 frames in
    // all.
    EXPECT_EQ(1 + pen.frames_to_end(burning, 200), 120);
    // The counter starts at -1, so adding 1 gives the number of kills. Of the three deaths, two
    // count as kills, one gives a point and two leave a body, since the burnt zombie leaves none.
    EXPECT_EQ(pen.global.zombieskilled + 1, 2);
    EXPECT_EQ(pen.global.zombiepoints, 1);
    EXPECT_EQ(pen.count(kind::zombiedead), 2);
}

TEST(Death, ADrivingVehicleStrikesEveryFifthFrameAndLeavesNoBody) {
    Pen pen;
    auto& car = pen.create<VehicleRecord>(kind::copcar);
    car.Driving = true;
    EXPECT_EQ(pen.frames_to_end(pen.zombie(), 20), 6);
    // The car pays 0.4 for each of the six frames of contact, so it ends at 97.6.
    EXPECT_NEAR(car.VehicleHP, 100 - 6 * 0.4, 1e-9);
    EXPECT_EQ(pen.global.zombieskilled + 1, 1);
    EXPECT_EQ(pen.count(kind::zombiedead), 0);
}

TEST(Zombie, WearsDownWhatItLeansOn) {
    Pen pen;
    const auto& car = pen.create<VehicleRecord>(kind::copcar, {501, 500});
    auto& chinook = pen.create<VehicleRecord>(kind::chinook, {501, 500});
    // Set by hand because vehicles are inert boxes in a Pen and do not bring their own settings.
    chinook.worn_by_zombies = false;
    const auto& generator = pen.create<ObstacleRecord>(kind::generator);
    pen.create(kind::barbwire1);
    const ZombieRecord& zombie = pen.zombie();
    pen.run(10);
    // Ten frames of contact cost the car 0.1 in all, far less than driving over a zombie does.
    EXPECT_NEAR(car.VehicleHP, 99.9, 1e-9);
    EXPECT_EQ(chinook.VehicleHP, 100);
    EXPECT_EQ(generator.generatorhp, 990);
    EXPECT_EQ(pen.count(kind::barbwire1), 0);
    EXPECT_NEAR(zombie.position().x, 499, 1e-9) << "it is eased out of the vehicles";
}

// The number of frames depends on the body, the frame rate and the bodies setting together. A
// plain body stays 3599 frames at 60 a second but 498 at 30, and at 10 it goes at once, even with
// the setting off. A result of -1 means that it outlasted the 4000 frames of the wait.
TEST(Body, LiesForAsLongAsTheFrameRateAndTheSettingAllow) {
    const struct {
        Kind body;
        int fps;
        bool despawn;
        int frames;
    } stays[] = {
        {kind::zombiedead, 60, true, 3599},     {kind::zombiedead, 45, true, 999},
        {kind::zombiedead, 30, true, 498},      {kind::zombiedead, 10, false, 0},
        {kind::zombiedeadtank, 45, true, 3599}, {kind::zombiedeadtank, 60, false, -1},
        {kind::zombiedeadsnow, 30, false, 998}, {kind::zombieabominationdeadsmaller, 60, false, 1799},
    };
    for (const auto& stay : stays) {
        Pen pen;
        pen.set_fps(stay.fps);
        pen.global.bodies = stay.despawn;
        const Ref body = pen.create(stay.body).ref();
        EXPECT_EQ(pen.run_until([&] { return !pen.alive(body); }, 4000), stay.frames) << name_of(stay.body);
        // Turning the setting on must also clear a body that has already stayed past its time, as
        // the tank's has.
        pen.global.bodies = true;
        pen.run(500);
        EXPECT_FALSE(pen.alive(body));
    }
}

// Reads the catalog without running a frame. A kind of remains that gained one of these hooks or a
// contact partner would cost time for each body on the ground, so the test walks the whole kind
// tree and covers new kinds by itself.
TEST(Remains, AreNeitherUpdatedNorSearchedForContacts) {
    const Pen pen;
    const Catalog& catalog = pen.game.world.catalog();
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        const auto each = static_cast<Kind>(row);
        if (!kind_tree().counts_as(each, kind::destroythese)) continue;
        for (const Hook every_frame : {Hook::begin_update, Hook::update, Hook::end_update, Hook::draw_gui}) {
            EXPECT_FALSE(catalog[each].hooks.has(every_frame)) << name_of(each);
        }
        EXPECT_TRUE(catalog.partners(each).empty()) << name_of(each);
    }
}

}  // namespace
}  // namespace qx
