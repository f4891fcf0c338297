#include <gtest/gtest.h>

#include "platform/folder_files.h"
#include "stress/save_trials.h"

namespace qx {
namespace {

std::string seed(const std::string& reader, std::string_view name) {
    return FolderFiles("tests/stress/fuzz/corpus/" + reader).read(name).value();
}

// Fuzzers that start from files which the readers refuse would never get to a scene.
TEST(FuzzCorpus, ReachesTheScene) {
    EXPECT_EQ(try_instance_list(seed("instance_list", "slot")), 4);
    EXPECT_EQ(try_instance_list(seed("instance_list", "camp")), 4);
    EXPECT_EQ(try_progress(seed("progress", "veteran")), 250);
}

}  // namespace
}  // namespace qx
