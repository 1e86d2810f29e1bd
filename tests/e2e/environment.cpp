// The end-to-end tests draw offscreen and play into the dummy audio driver unless the
// caller chose other drivers.
#include <cstdlib>

namespace {

struct OffscreenByDefault {
    OffscreenByDefault() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} const kOffscreenByDefault;

}  // namespace
