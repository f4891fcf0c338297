/*
 * Interrupts SaveStore at one change of the files after another and checks that a save is replaced
 * as a whole or not at all. MemoryFiles lets a set number of changes through, then fails either
 * the next one or all that follow. What commit returns decides which save must be there, first
 * when read through the store and then, once settle has succeeded, in the files themselves.
 */
#include "persistence/save_store.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"

namespace qx {
namespace {

// The label is in the bytes of all three files, so a mixture of two saves matches neither.
Save version(const std::string& label) {
    return {{"a", "a of " + label}, {"b", "b of " + label}, {"c", "c of " + label}};
}

bool holds(const SaveStore& store, const Save& save) {
    return std::ranges::all_of(save, [&](const SaveFile& file) { return store.read(file.name) == file.bytes; });
}

/// More than the changes of any save here, the completion of an earlier one included.
constexpr int every_step = 16;

TEST(SaveStore, AFailureAtAnyStepLeavesTheWholeSaveThatWasReported) {
    for (const auto plan : {&MemoryFiles::fail_once_after, &MemoryFiles::die_after}) {
        int failures = 0;
        for (int step = 0; step < every_step; ++step) {
            SCOPED_TRACE(step);
            MemoryFiles files;
            SaveStore store(files);
            ASSERT_TRUE(store.commit(version("old")));
            (files.*plan)(step);
            const bool saved = store.commit(version("new"));
            failures += !saved;
            const Save expected = version(saved ? "new" : "old");
            // The files may still refuse changes here, so the store has to find the right bytes
            // without repairing anything first.
            EXPECT_TRUE(holds(store, expected));

            files.recover();
            EXPECT_TRUE(store.settle());
            for (const SaveFile& file : expected) EXPECT_EQ(files.read(file.name), file.bytes);
        }
        // Several steps must hit the commit, and the last ones must lie beyond its end, or
        // every_step would be too small to cover it.
        EXPECT_GT(failures, 3);
        EXPECT_LT(failures, every_step);
    }
}

TEST(SaveStore, WhatAKilledSaveLeftBehindNeverSpoilsTheNext) {
    for (int first = 0; first < every_step; ++first) {
        for (int second = 0; second < every_step; ++second) {
            MemoryFiles files;
            SaveStore store(files);
            Save expected = version("old");
            ASSERT_TRUE(store.commit(expected));
            files.die_after(first);
            if (store.commit(version("new"))) expected = version("new");

            // "a" stays as it is, so a stale spare of it is not written over.
            Save next = version("newest");
            // After a failed first commit, a leftover "a of new" would show up here in place of "a
            // of old".
            next.front() = expected.front();
            files.die_after(second);
            if (store.commit(next)) expected = next;
            EXPECT_TRUE(holds(store, expected)) << first << ", " << second;
        }
    }
}

TEST(SaveStore, LeavesNothingButTheSaveAndWritesNothingTwice) {
    MemoryFiles files;
    SaveStore store(files);
    ASSERT_TRUE(store.commit(version("old")));
    EXPECT_EQ(files.contents.size(), 3);

    // With no change permitted, the commit can succeed only because equal bytes are not written
    // again.
    files.die_after(0);
    EXPECT_TRUE(store.commit(version("old")));
    files.fail_once_after(2);
    EXPECT_FALSE(store.commit(version("new")));
    EXPECT_EQ(files.contents.size(), 3);
}

TEST(SaveStore, SetsAFileAsideWithoutReplacingAnEarlierOne) {
    MemoryFiles files;
    for (const char* bytes : {"first", "second"}) {
        files.contents["a"] = bytes;
        // A new store each time cannot remember the first name, so it has to find a.damaged among
        // the files.
        ASSERT_TRUE(SaveStore(files).set_aside("a"));
    }
    EXPECT_EQ(files.contents, (MemoryFiles::Contents{{"a.damaged", "first"}, {"a.damaged2", "second"}}));
}

}  // namespace
}  // namespace qx
