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
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 2) << "a temporary file was left behind";

    EXPECT_TRUE(tk::WriteFilesAtomic({{small, "new"}, {big, std::string(500, 'x')}}));
    EXPECT_EQ(Bytes(small), "new");
    EXPECT_EQ(Bytes(big), std::string(500, 'x'));
}

}  // namespace
