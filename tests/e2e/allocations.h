// The largest single allocation made while a piece of code runs, for tests that a
// text's cost is bounded by what shows rather than by how long it is.
#pragma once

#include <cstddef>
#include <functional>

namespace e2e {

// Bytes of the largest allocation through operator new made while `run` ran.
size_t LargestAllocationIn(const std::function<void()>& run);

}  // namespace e2e
