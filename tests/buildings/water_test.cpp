/*
 * Checks what water does to structures and people that stand in it: structures vanish, while a
 * person's fate depends on AIactivate. Harm is measured over a single frame, so hit points are
 * read just before that frame runs.
 */
#include "buildings/site.h"
#include "model/human_record.h"

namespace qx {
namespace {

TEST(Water, SwallowsStructuresButNotWater) {
    Site site;
    for (const Kind kind : {kind::water, kind::water, kind::brickvertical, kind::window, kind::sandbags})
        site.build(kind);
    site.run();
    // Water counts as a block itself, so the 2 left are the two waters, and the three structures
    // are gone.
    EXPECT_EQ(site.count(kind::block), 2);
    EXPECT_EQ(site.count(kind::water), 2);
}

TEST(Water, HurtsOnlyHumansWhoActByThemselves) {
    for (const bool by_itself : {false, true}) {
        Site site;
        site.build(kind::water);
        auto& cop = site.create<HumanRecord>(kind::cop);
        cop.AIactivate = by_itself;
        const double before = cop.human_hp;
        site.run();
        EXPECT_NEAR(before - cop.human_hp, by_itself ? 0.1 : 0, 1e-9);
    }
}

TEST(Water, TurnsBackARaiderWhoActsByHimselfAndDrownsAnyOther) {
    for (const bool by_himself : {false, true}) {
        Site site;
        site.build(kind::water);
        auto& raider = site.create<HumanRecord>(kind::raiderbasic, spot + Vec2{45, 0});
        // The raider starts clear of the water at 45 and is then moved to 33, heading straight for
        // it.
        site.run(2);
        raider.AIactivate = by_himself;
        raider.move_to(spot + Vec2{33, 0});
        raider.set_direction(180);
        const double before = raider.human_hp;
        site.run();
        ASSERT_EQ(site.count(kind::raiderbasic), by_himself ? 1 : 0);
        // A drowned raider no longer exists, so its record must not be read below.
        if (!by_himself) continue;
        EXPECT_NEAR(before - raider.human_hp, 0.1, 1e-9);
        // Turned about from 180, he has also moved away from the water.
        EXPECT_NEAR(raider.direction(), 0, 1e-9);
        EXPECT_GT(raider.position().x, spot.x + 33);
    }
}

}  // namespace
}  // namespace qx
