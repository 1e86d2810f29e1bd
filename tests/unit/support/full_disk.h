// A disk that takes no more than a few bytes per file, for refusals of a failed write.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// Writes beyond a few bytes fail while this lives, as on a full disk.
struct FullDisk {
    rlimit old{};
    explicit FullDisk(rlim_t room = 64) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit l = old;
        l.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old); }
};

}  // namespace testsupport
