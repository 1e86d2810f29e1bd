// Files written together: all of them or none, and a write that could be neither says
// so. The failures are made through the toolkit's file system (FileFaults).
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/file_faults.h"
#include "../support/game_fixture.h"
#include "toolkit/files.h"

namespace {

using testsupport::FileFaults;
using testsupport::NamesIn;
using tk::WriteOutcome;

std::string Bytes(const std::string& path) {
    std::string b;
    tk::ReadWholeFile(path, b);
    return b;
}

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tk::WriteFileAtomic(a, "old a"));
        ASSERT_TRUE(tk::WriteFileAtomic(b, "old b"));
    }
    testsupport::TempDir dir;
    const std::string a = dir.file("a"), b = dir.file("b"), fresh = dir.file("fresh");
};

TEST_F(Files, FilesWrittenTogetherAllChange) {
    FileFaults fs;   // nothing fails; the calls are counted
    EXPECT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {fresh, "new fresh"}, {b, "new b"}}), WriteOutcome::Written);
    EXPECT_EQ(Bytes(a), "new a");
    EXPECT_EQ(Bytes(fresh), "new fresh");
    EXPECT_EQ(Bytes(b), "new b");
    EXPECT_EQ(fs.writes, 3);
    EXPECT_EQ(fs.renames, 3);
    EXPECT_EQ(NamesIn(dir.path()), "a b fresh") << "a temporary file was left behind";
}

// Whatever fails before the first rename, nothing is renamed and nothing is left over.
TEST_F(Files, AFileThatCannotBeWrittenOrReadChangesNothing) {
    struct Case {
        const char* what;
        std::set<int> FileFaults::*calls;
        int which;
    };
    const Case cases[] = {
        {"the first new file cannot be written", &FileFaults::failWrites, 1},
        {"the second new file cannot be written", &FileFaults::failWrites, 2},
        {"the first old file cannot be read", &FileFaults::failReads, 1},
        {"the second old file cannot be read", &FileFaults::failReads, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileFaults fs;
        (fs.*c.calls).insert(c.which);
        EXPECT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {b, "new b"}}), WriteOutcome::NothingChanged);
        EXPECT_EQ(fs.renames, 0);
        EXPECT_EQ(Bytes(a), "old a");
        EXPECT_EQ(Bytes(b), "old b");
        EXPECT_EQ(NamesIn(dir.path()), "a b") << "a temporary file was left behind";
    }
}

// A rename that fails after others held: the files already replaced get their old
// bytes back, a file that was not there before is removed, and the result says that
// nothing changed.
TEST_F(Files, ARenameThatFailsPutsBackTheFilesAlreadyReplaced) {
    {
        FileFaults fs;
        fs.failRenames = {2};
        EXPECT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {b, "new b"}}), WriteOutcome::NothingChanged);
        EXPECT_EQ(fs.renames, 3) << "two renames of the write, one of the put-back";
    }
    EXPECT_EQ(Bytes(a), "old a");
    EXPECT_EQ(Bytes(b), "old b");
    EXPECT_EQ(NamesIn(dir.path()), "a b");

    {
        FileFaults fs;
        fs.failRenames = {3};
        EXPECT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {fresh, "new fresh"}, {b, "new b"}}),
                  WriteOutcome::NothingChanged);
    }
    EXPECT_EQ(Bytes(a), "old a");
    EXPECT_EQ(Bytes(b), "old b");
    EXPECT_EQ(NamesIn(dir.path()), "a b") << "a file that was not there before must not be left";
}

// When putting a file back fails too, the result says so: that file holds its new
// bytes, and no other name is left in the directory.
TEST_F(Files, AFileThatCannotBePutBackIsReportedAsWrittenInPart) {
    struct Case {
        const char* what;
        std::set<int> writes, renames;
    };
    const Case cases[] = {
        {"the put-back cannot be renamed", {}, {2, 3}},
        {"the put-back cannot be written", {3}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(tk::WriteFileAtomic(a, "old a"));
        {
            FileFaults fs;
            fs.failWrites = c.writes;
            fs.failRenames = c.renames;
            EXPECT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {b, "new b"}}), WriteOutcome::WrittenInPart);
        }
        EXPECT_EQ(Bytes(a), "new a");
        EXPECT_EQ(Bytes(b), "old b");
        EXPECT_EQ(NamesIn(dir.path()), "a b") << "a temporary file was left behind";
    }

    // A new file that cannot be removed again is a file written in part too.
    struct NoRemove : FileFaults {
        bool remove(const std::string& path) override {
            return std::filesystem::path(path).filename() != "fresh" && FileFaults::remove(path);
        }
    };
    {
        NoRemove fs;
        fs.failRenames = {2};
        EXPECT_EQ(tk::WriteFilesAtomic({{fresh, "new fresh"}, {b, "new b"}}), WriteOutcome::WrittenInPart);
    }
    EXPECT_EQ(Bytes(fresh), "new fresh");
    EXPECT_EQ(Bytes(b), "old b");
    EXPECT_EQ(NamesIn(dir.path()), "a b fresh");
}

// A write after one that was left in part starts from the bytes it finds: a failed
// rename puts back what the file held then, and nothing of the earlier write lingers.
TEST_F(Files, TheWriteAfterAPartWriteStartsFromWhatItFinds) {
    {
        FileFaults fs;
        fs.failRenames = {2, 3};
        ASSERT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {b, "new b"}}), WriteOutcome::WrittenInPart);
    }
    {
        FileFaults fs;
        fs.failRenames = {2};
        EXPECT_EQ(tk::WriteFilesAtomic({{a, "newer a"}, {b, "newer b"}}), WriteOutcome::NothingChanged);
    }
    EXPECT_EQ(Bytes(a), "new a");
    EXPECT_EQ(Bytes(b), "old b");
    EXPECT_EQ(tk::WriteFilesAtomic({{a, "newest a"}, {b, "newest b"}}), WriteOutcome::Written);
    EXPECT_EQ(Bytes(a), "newest a");
    EXPECT_EQ(Bytes(b), "newest b");
    EXPECT_EQ(NamesIn(dir.path()), "a b");
}

TEST_F(Files, OneFileThatCannotBeReplacedKeepsItsOldBytes) {
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "the rename fails" : "the write fails");
        FileFaults fs;
        (rename ? fs.failRenames : fs.failWrites).insert(1);
        EXPECT_FALSE(tk::WriteFileAtomic(a, "new a"));
        EXPECT_EQ(fs.reads, 0) << "one file alone needs no old bytes";
        EXPECT_EQ(Bytes(a), "old a");
        EXPECT_EQ(NamesIn(dir.path()), "a b");
    }
}

// On the real disk: a name taken by a directory cannot be put back after a rename, so
// the write stops before it; the others keep their old bytes and nothing is left over.
TEST_F(Files, AFileThatCannotBeReplacedLeavesTheOthersAsTheyWere) {
    const std::string taken = dir.file("taken");
    std::filesystem::create_directory(taken);
    std::filesystem::create_directory(taken + "/inside");

    EXPECT_EQ(tk::WriteFilesAtomic({{a, "new a"}, {taken, "new"}}), WriteOutcome::NothingChanged);
    EXPECT_EQ(Bytes(a), "old a");
    EXPECT_EQ(tk::WriteFilesAtomic({{fresh, "new"}, {a, "new a"}, {taken, "new"}}), WriteOutcome::NothingChanged);
    EXPECT_EQ(Bytes(a), "old a");
    EXPECT_EQ(NamesIn(dir.path()), "a b taken") << "a temporary or new file was left behind";
}

}  // namespace
