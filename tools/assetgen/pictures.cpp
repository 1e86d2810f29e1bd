// WritePictures: every picture of the game, drawn in parallel. Each picture
// depends only on its name, so the files are the same whatever the order.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "assetgen.h"
#include "names.h"
#include "paint.h"
#include "pictures_internal.h"
#include "views.h"

namespace assetgen {

// Every output file becomes one closure before any thread starts, so the job list is never changed
// while threads read it. Each closure captures its inputs by value, so jobs share no data.
void WritePictures(const std::string& dir) {
    std::vector<std::function<void()>> jobs;
    for (int code : ViewCodes())
        jobs.push_back([dir, code] { Save(dir, std::to_string(code) + ".bmp", DrawView(code)); });
    for (const char* name : FloorPictures())
        jobs.push_back([dir, name] { Save(dir, std::string(name) + ".bmp", DrawFloorPicture(name)); });
    for (const PictureSize& p : PortraitPictures())
        jobs.push_back([dir, p] { Save(dir, std::string(p.name) + ".bmp", DrawPortraitPicture(p.name)); });
    for (const char* name : PaperPictures())
        jobs.push_back([dir, name] { Save(dir, std::string(name) + ".bmp", DrawPaper(name)); });
    for (const PictureSize& p : DesignPictures())
        jobs.push_back([dir, p] { Save(dir, std::string(p.name) + ".bmp", DrawDesignPicture(p.name)); });
    for (const std::string& word : MonsterWords())
        for (bool hit : {false, true})
            jobs.push_back([dir, word, hit] { Save(dir, std::string(word) + (hit ? "hit" : "") + ".bmp", DrawMonster(word, hit)); });
    std::vector<std::string> items;
    for (const std::string& n : RightHandPictures()) items.push_back(n);
    for (const std::string& n : LeftHandPictures()) items.push_back(n);
    for (const std::vector<std::string>& list : {BodyPictures(), HeadPictures()})
        for (const std::string& n : list) {
            if (SexlessPicture(n)) items.push_back(n);
            else items.push_back("M" + n), items.push_back("F" + n);
        }
    for (const std::string& file : items)
        jobs.push_back([dir, file] { Save(dir, file + ".bmp", DrawItemPicture(file)); });

    std::atomic<size_t> next{0};
    std::mutex failMutex;
    std::exception_ptr failure;
    // The pool has between 1 and 8 threads. hardware_concurrency may return 0, which the max turns
    // into 1.
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i)
        pool.emplace_back([&] {
            // Each thread claims the next index with an atomic post-increment, so every job runs
            // exactly once and a thread stops when the counter passes the end.
            for (size_t k; (k = next++) < jobs.size();) {
                try {
                    jobs[k]();
                } catch (...) {
                    std::lock_guard<std::mutex> lock(failMutex);
                    // Only the first exception is kept. Later ones are dropped, and the other jobs
                    // still run.
                    if (!failure) failure = std::current_exception();
                }
            }
        });
    for (std::thread& t : pool) t.join();
    // The exception is rethrown only after every thread has joined, so no thread outlives the
    // locals it captured by reference.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
