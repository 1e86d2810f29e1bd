#include "toolkit/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "toolkit/text.h"

namespace tk {

std::string ExecutableDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, static_cast<size_t>(n));
    auto slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

std::string ResolveInDir(const std::string& dir, const std::string& name) {
    std::string exact = dir + "/" + name;
    struct stat st;
    if (stat(exact.c_str(), &st) == 0) return exact;
    DIR* d = opendir(dir.c_str());
    if (!d) return exact;
    std::string want = Lower(name);
    std::string found;
    while (dirent* e = readdir(d)) {
        if (Lower(e->d_name) == want) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found.empty() ? exact : dir + "/" + found;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

std::string DirOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string TempOf(const std::string& path, std::size_t n) {
    return path + ".tmp" + std::to_string(getpid()) + (n ? "." + std::to_string(n) : "");
}

// Writes bytes whole to a new file at tmp and flushes it to disk.
bool WriteFlushed(const std::string& tmp, const std::string& bytes) {
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t w = write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    return ok;
}

void SyncDir(const std::string& dir) {
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    return WriteFilesAtomic({{path, bytes}});
}

bool WriteFilesAtomic(const std::vector<FileWrite>& files) {
    std::vector<std::string> temps;
    auto dropTemps = [&temps] {
        for (const std::string& t : temps) unlink(t.c_str());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        temps.push_back(TempOf(files[i].path, i));
        if (!WriteFlushed(temps.back(), files[i].bytes)) {
            dropTemps();
            return false;
        }
    }
    // A rename can still fail after an earlier one held (an I/O error, a disk remounted
    // read-only). With more than one file, each old file is kept under a second name
    // first, so that the ones already replaced can be put back.
    std::vector<std::string> kept(files.size());   // "" where there was no old file
    auto dropKept = [&kept] {
        for (const std::string& k : kept)
            if (!k.empty()) unlink(k.c_str());
    };
    if (files.size() > 1) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string keep = TempOf(files[i].path, i) + ".old";
            if (link(files[i].path.c_str(), keep.c_str()) == 0) {
                kept[i] = keep;
                continue;
            }
            if (errno == ENOENT) continue;
            // A disk without hard links gets a copy; anything but a plain file stops here.
            std::string old;
            if (FileExists(files[i].path) && ReadWholeFile(files[i].path, old) && WriteFlushed(keep, old)) {
                kept[i] = keep;
                continue;
            }
            unlink(keep.c_str());
            dropKept();
            dropTemps();
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (rename(temps[i].c_str(), files[i].path.c_str()) == 0) continue;
        // Put back the files already replaced; an old file that cannot be put back is
        // left under its second name rather than lost.
        for (std::size_t j = 0; j < i; ++j) {
            if (kept[j].empty()) unlink(files[j].path.c_str());
            else rename(kept[j].c_str(), files[j].path.c_str());
        }
        for (std::size_t j = i; j < files.size(); ++j) {
            unlink(temps[j].c_str());
            if (!kept[j].empty()) unlink(kept[j].c_str());
        }
        for (const FileWrite& f : files) SyncDir(DirOf(f.path));
        return false;
    }
    dropKept();
    // Make the renames themselves durable.
    for (const FileWrite& f : files) SyncDir(DirOf(f.path));
    return true;
}

}  // namespace tk
