/*
 * Runs one list of expectations against a folder on disk and against the files in memory, so that
 * tests which use the latter can count on the same behaviour. Further tests cover what only one of
 * them has: folder names and locked files on disk, injected failures in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/folder_files.h"
#include "platform/memory_files.h"

namespace qx {
namespace {

/// Tests that rely on the files in memory are only worth something if those behave as the real ones do.
void check_contract(Files& files) {
    // The length is given because the text would otherwise end at its zero byte. A file opened in
    // text mode could also alter the line break.
    const std::string bytes("a\r\nb\0", 5);
    EXPECT_FALSE(files.read("slot.sav"));
    EXPECT_FALSE(files.rename("slot.new", "slot.sav"));
    EXPECT_TRUE(files.write("slot.sav", "old, and longer"));
    EXPECT_TRUE(files.write("slot.new", bytes));
    EXPECT_TRUE(files.rename("slot.new", "slot.sav"));
    EXPECT_FALSE(files.exists("slot.new"));
    // The new bytes are shorter than the old ones, so a remainder of those would show.
    EXPECT_EQ(files.read("slot.sav"), bytes);
    EXPECT_TRUE(files.write("slot.sav", ""));
    // An empty file differs from a missing one, for which read gives no value.
    EXPECT_EQ(files.read("slot.sav"), "");
    // Backslashes and drive letters are refused on each platform, even where they are ordinary
    // characters in a name.
    for (const char* path : {"../escape", "/tmp/escape", "..\\escape", "C:escape", "..", ""}) {
        EXPECT_FALSE(files.write(path, "x") || files.rename("slot.sav", path) || files.remove(path)) << path;
    }
    EXPECT_TRUE(files.remove("slot.sav"));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(files.remove("slot.sav"));
    EXPECT_FALSE(files.exists("slot.sav"));
}

class FilesOnDisk : public testing::Test {
protected:
    ~FilesOnDisk() override { std::filesystem::remove_all(root); }

    // The random number keeps runs side by side apart. Nothing here creates the folder, so
    // FolderFiles has to.
    const std::string root = testing::TempDir() + "quarantix" + std::to_string(std::random_device{}());
    /// It ends in a separator, as the folder that SDL gives does.
    const std::string folder = root + "/Spielstände 保存🧟/";
    // Members are initialised in the order of declaration, so this must stay below `folder`.
    FolderFiles files{folder};
};

TEST_F(FilesOnDisk, InAFolderWhoseNameIsNotAscii) {
    check_contract(files);

    ASSERT_TRUE(files.write("file", "x"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(root) / u8"Spielstände 保存🧟/file"));
    EXPECT_FALSE(FolderFiles(folder + "file").write("slot.sav", "x"));
}

#ifdef _WIN32
TEST_F(FilesOnDisk, AFileThatAnotherProgramHoldsOpenIsKeptWholeUntilItLetsGo) {
    ASSERT_TRUE(files.write("slot.sav", "old") && files.write("slot.new", "new"));
    // On Windows a path made from plain chars would be read in the local code page, hence the
    // detour through u8string.
    std::ifstream scanner(std::filesystem::path(std::u8string(folder.begin(), folder.end())) / "slot.sav");
    EXPECT_FALSE(files.rename("slot.new", "slot.sav"));
    EXPECT_EQ(files.read("slot.sav"), "old");

    scanner.close();
    EXPECT_TRUE(files.rename("slot.new", "slot.sav"));
    EXPECT_EQ(files.read("slot.sav"), "new");
}
#endif

TEST(Files, InMemory) {
    MemoryFiles files;
    check_contract(files);
}

TEST(Files, AnInjectedFailureTearsOneWriteAndDeathStopsAllLaterChanges) {
    MemoryFiles files;
    files.fail_once_after(1);
    EXPECT_TRUE(files.write("a", "1234"));
    // The torn write leaves the first half, "12", behind.
    EXPECT_FALSE(files.write("b", "1234"));
    EXPECT_TRUE(files.write("c", "1234"));
    files.die_after(0);
    EXPECT_FALSE(files.rename("b", "a") || files.write("c", "5") || files.remove("a"));
    EXPECT_EQ(files.contents, (MemoryFiles::Contents{{"a", "1234"}, {"b", "12"}, {"c", "1234"}}));
}

}  // namespace
}  // namespace qx
