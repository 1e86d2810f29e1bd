/*
 * Joins a file name to the program directory through the directory resolver.
 */
#include "toolkit/platform.h"

#include "toolkit/files.h"

namespace tk {

std::string Platform::path(const std::string& name) const { return ResolveInDir(programDir(), name); }

}  // namespace tk
