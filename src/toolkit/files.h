// Files of the program directory: case-insensitive names, whole reads, atomic writes.
#pragma once

#include <string>
#include <vector>

namespace tk {

// The directory the running executable lies in.
std::string ExecutableDir();

// dir joined with name, where an existing file whose name equals name without regard
// to letter case is found under its own spelling; otherwise name as given.
std::string ResolveInDir(const std::string& dir, const std::string& name);

// Reads a whole file. False when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);

// Replaces a file whole: writes a temporary file beside it, flushes it to disk and
// renames it over the old one. On failure the old file is untouched and the result
// is false.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);

struct FileWrite {
    std::string path;
    std::string bytes;
};

// Replaces several files as one: each is written whole to its temporary file and
// flushed first, and only when all of them are on disk are they renamed over the old
// ones. When any cannot be written or renamed, no file has changed and the result is
// false: the old files are kept under a second name until every rename has held, and
// the ones already replaced are put back. (A rename needs no room on the disk, so a
// full disk stops the writes before it.)
bool WriteFilesAtomic(const std::vector<FileWrite>& files);

bool FileExists(const std::string& path);

}  // namespace tk
