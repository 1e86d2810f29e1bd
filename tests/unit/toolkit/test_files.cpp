// Files written together: all of them or none.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/full_disk.h"
#include "../support/game_fixture.h"
#include "toolkit/files.h"

namespace {

std::string Bytes(const std::string& path) {
    std::string b;
    tk::ReadWholeFile(path, b);
    return b;
}

int FileCount(const testsupport::TempDir& dir) {
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    return files;
}

TEST(Files, FilesWrittenTogetherChangeAllOrNone) {
    testsupport::TempDir dir;
    const std::string small = dir.file("small"), big = dir.file("big");
    ASSERT_TRUE(tk::WriteFilesAtomic({{small, "old"}, {big, "old"}}));

    {
        // The small file fits, the big one does not: the small one must not change alone.
        testsupport::FullDisk full(64);
        EXPECT_FALSE(tk::WriteFilesAtomic({{small, "new"}, {big, std::string(500, 'x')}}));
    }
    EXPECT_EQ(Bytes(small), "old");
    EXPECT_EQ(Bytes(big), "old");
    EXPECT_EQ(FileCount(dir), 2) << "a temporary file was left behind";

    EXPECT_TRUE(tk::WriteFilesAtomic({{small, "new"}, {big, std::string(500, 'x')}}));
    EXPECT_EQ(Bytes(small), "new");
    EXPECT_EQ(Bytes(big), std::string(500, 'x'));
}

// A file that cannot be replaced after another one could: here the second name is
// taken by a directory. The first file keeps its old bytes and nothing is left over.
TEST(Files, AFileThatCannotBeReplacedLeavesTheOthersAsTheyWere) {
    testsupport::TempDir dir;
    const std::string first = dir.file("first"), taken = dir.file("taken"), fresh = dir.file("fresh");
    ASSERT_TRUE(tk::WriteFileAtomic(first, "old"));
    std::filesystem::create_directory(taken);
    std::filesystem::create_directory(taken + "/inside");

    EXPECT_FALSE(tk::WriteFilesAtomic({{first, "new"}, {taken, "new"}}));
    EXPECT_EQ(Bytes(first), "old");
    EXPECT_FALSE(tk::WriteFilesAtomic({{fresh, "new"}, {first, "new"}, {taken, "new"}}));
    EXPECT_EQ(Bytes(first), "old");
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "a file that was not there before must not be left";
    EXPECT_EQ(FileCount(dir), 2) << "a temporary or kept file was left behind";
}

}  // namespace
