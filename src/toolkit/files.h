// Files of the program directory: case-insensitive names, whole reads, atomic writes.
#pragma once

#include <string>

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

bool FileExists(const std::string& path);

}  // namespace tk
