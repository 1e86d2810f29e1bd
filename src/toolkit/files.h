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
// renames it over the old one. On failure the old file is untouched, no temporary file
// is left and the result is false.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);

struct FileWrite {
    std::string path;
    std::string bytes;
};

// What a write of several files left on the disk.
enum class WriteOutcome {
    Written,         // every file holds its new bytes
    NothingChanged,  // every file is as it was before the write
    WrittenInPart,   // some files hold their new bytes and their old ones could not be put back
};

// Replaces several files as one. With more than one file, the old bytes of each are
// read into memory first (something there that is not a file that can be read stops
// the write before anything is written). Then each new file is written whole to its
// temporary file and flushed, and only when all of them are on disk are they renamed
// over the old ones, in order. When a new file cannot be written, nothing has been
// replaced: NothingChanged. When a rename fails after earlier ones held, each file
// already replaced gets its old bytes back by an atomic write of its own (a file that
// was not there before is removed): NothingChanged, or WrittenInPart when putting one
// back fails too. With one file the result is never WrittenInPart. The write removes
// every temporary file it made; no other name is ever made.
WriteOutcome WriteFilesAtomic(const std::vector<FileWrite>& files);

// The calls through which the writes above reach the disk. The program uses these
// real ones; a test derives from the class, overrides a call to make it fail, and puts
// its object in their place with SetFileSystem.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Reads a whole file, as ReadWholeFile.
    virtual bool read(const std::string& path, std::string& out);
    // Creates or empties the file at path, writes bytes whole and flushes them to disk.
    virtual bool writeFlushed(const std::string& path, const std::string& bytes);
    // Renames from over to, replacing to.
    virtual bool rename(const std::string& from, const std::string& to);
    // Removes the name; true when it is gone (or was never there).
    virtual bool remove(const std::string& path);
};

// The file system in use, never null; the real one unless a test set its own.
FileSystem& CurrentFileSystem();
// Puts fs in use (nullptr: the real one again) and returns the one it replaces, or
// nullptr when that was the real one.
FileSystem* SetFileSystem(FileSystem* fs);

bool FileExists(const std::string& path);

}  // namespace tk
