// Writes that fail where a test says: the toolkit's file system with chosen calls made
// to fail, in place of the real one while this lives.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "toolkit/files.h"

namespace testsupport {

class FileFaults : public tk::FileSystem {
public:
    // The calls of each kind are counted from 1 while this lives; the ones listed fail
    // without touching the disk.
    std::set<int> failWrites, failRenames, failReads;
    int writes = 0, renames = 0, reads = 0;

    FileFaults() : was_(tk::SetFileSystem(this)) {}
    ~FileFaults() override { tk::SetFileSystem(was_); }
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    bool read(const std::string& path, std::string& out) override {
        return !failReads.count(++reads) && tk::FileSystem::read(path, out);
    }
    bool writeFlushed(const std::string& path, const std::string& bytes) override {
        return !failWrites.count(++writes) && tk::FileSystem::writeFlushed(path, bytes);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return !failRenames.count(++renames) && tk::FileSystem::rename(from, to);
    }

private:
    tk::FileSystem* was_;
};

// The names in a directory, sorted, joined by spaces.
inline std::string NamesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : " ") + n;
    return all;
}

}  // namespace testsupport
