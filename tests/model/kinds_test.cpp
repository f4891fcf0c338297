/*
 * Pins down the kind tree in two ways. A table pairs kinds with one kind that they must count as
 * and one that they must not, which catches a parent moved to a lookalike branch. A walk over the
 * whole tree by index then checks that zombie kinds come before the kinds that push them.
 */
#include "model/kinds.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// The negative column matters as much as the positive one: a doorvertical is a door but no block,
// and a windowvertical is a wallP but no wallPC.
TEST(Kinds, CountAsWhatTheRulesRelyOnAndNotAsWhatTheyOnlyResemble) {
    const struct {
        Kind kind, is, is_not;
    } cases[] = {
        {kind::copshotgun, kind::cop, kind::humanPCRaider},
        {kind::collector, kind::humanPC, kind::cop},
        {kind::militarysniper, kind::humanP, kind::military},
        {kind::medicthrivecantsave, kind::healer, kind::medic},
        {kind::jailer, kind::zombie, kind::hero},
        {kind::raidermarksman, kind::raiderbasic, kind::humanPC},
        {kind::attackinfectedcivilian, kind::zombie, kind::allunits},
        {kind::attackmeshadowraider1, kind::raiderbasic, kind::allunits},
        {kind::attackall, kind::attackall, kind::zombie},
        {kind::chinookexfil, kind::vehicles, kind::allvehicles},
        {kind::water, kind::block, kind::allblocks},
        {kind::sandbags, kind::wallP, kind::wallPC},
        {kind::windowvertical, kind::wallP, kind::wallPC},
        {kind::doorrotate, kind::wallPC, kind::door},
        {kind::doorvertical, kind::door, kind::block},
        {kind::woodverticalbroken, kind::allblocks, kind::block},
        {kind::rpgexplosion, kind::explosionnuke, kind::bulletP},
    };
    const KindTree& tree = kind_tree();
    for (const auto& [subject, is, is_not] : cases) {
        EXPECT_TRUE(tree.counts_as(subject, is)) << tree[subject].name << " as " << tree[is].name;
        EXPECT_FALSE(tree.counts_as(subject, is_not)) << tree[subject].name << " as " << tree[is_not].name;
    }
}

TEST(Kinds, ZombiesReactBeforeWhatPushesThem) {
    const KindTree& tree = kind_tree();
    // Once set, this stays set, so a single pusher with a low index fails each zombie kind after
    // it.
    bool past_zombies = false;
    for (std::uint16_t index = 0; index < tree.size(); ++index) {
        const Kind subject{index};
        for (const Kind pusher : {kind::humanPC, kind::block, kind::furnitureP, kind::generator}) {
            past_zombies |= tree.counts_as(subject, pusher);
        }
        // The flag is updated before this check, so a kind that is both pusher and zombie fails
        // too.
        EXPECT_FALSE(past_zombies && tree.counts_as(subject, kind::zombie)) << tree[subject].name;
    }
}

}  // namespace
}  // namespace qx
