#include "buildings/site.h"
#include "model/human_record.h"

namespace qx {
namespace {

TEST(Water, SwallowsStructuresButNotWater) {
    Site site;
    for (const Kind kind : {kind::water, kind::water, kind::brickvertical, kind::window, kind::sandbags})
        site.build(kind);
    site.run();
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

}  // namespace
}  // namespace qx
