// WritePictures: every picture of the game, drawn in parallel.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "assetgen.h"
#include "names.h"
#include "paint.h"
#include "views.h"

namespace assetgen {

void WritePictures(const std::string& dir) {
    std::vector<std::function<void()>> jobs;
    for (int code : ViewCodes())
        jobs.push_back([dir, code] { Save(dir, std::to_string(code) + ".bmp", DrawView(code)); });

    std::atomic<size_t> next{0};
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i)
        pool.emplace_back([&] {
            for (size_t k; (k = next++) < jobs.size();) jobs[k]();
        });
    for (std::thread& t : pool) t.join();
}

}  // namespace assetgen
