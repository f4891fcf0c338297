/*
 * Checks the table of spawn codes for unique codes, for the codes open on each path under default
 * globals, and for the saved set to which each placed kind belongs.
 */
#include "model/spawn_codes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace qx {
namespace {

using testing::UnorderedElementsAre;

// The member pointer picks the path to test, so one helper serves tap, paint and spawner.
std::vector<int> open_while_locked(bool SpawnPaths::*path) {
    std::vector<int> codes;
    for (const SpawnCode& row : spawn_codes()) {
        if (row.open_paths(MapGlobals{}).*path) codes.push_back(row.code);
    }
    return codes;
}

TEST(SpawnCodes, EachCodeHasOneRow) {
    // Addresses are compared, so a second row with the same code fails: one lookup cannot return
    // both.
    for (const SpawnCode& row : spawn_codes()) EXPECT_EQ(find_spawn_code(row.code), &row) << row.code;
    EXPECT_EQ(find_spawn_code(0), nullptr);
}

TEST(SpawnCodes, TheAdvertLockLeavesAFewCodesOpenOnEachPath) {
    EXPECT_THAT(open_while_locked(&SpawnPaths::tap), UnorderedElementsAre(1, 11, 12, 13, 41, 111, 112, 113));
    EXPECT_THAT(open_while_locked(&SpawnPaths::paint), UnorderedElementsAre(1, 11, 12, 13, 21, 23, 111, 112, 113));
    EXPECT_THAT(open_while_locked(&SpawnPaths::spawner), UnorderedElementsAre(1, 11, 12, 13, 111, 112, 113));
}

TEST(SpawnCodes, WhatThePlayerPlacesForGoodIsSaved) {
    const KindTree& tree = kind_tree();
    for (const SpawnCode& row : spawn_codes()) {
        // Explosions and the helistop do not last, so they must belong to no set.
        const bool passing = row.layer == layer::Explosions || row.kind == kind::helistop;
        EXPECT_EQ(tree[row.kind].set == no_kind, passing) << row.code;
        if (row.paths.spawner) {
            EXPECT_EQ(tree[row.spawner].set, kind::allunits) << row.code;
        }
    }
}

}  // namespace
}  // namespace qx
