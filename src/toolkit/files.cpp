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

void SyncDir(const std::string& dir) {
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
}

FileSystem gRealFileSystem;
FileSystem* gFileSystem = &gRealFileSystem;

// A file as it was before the write: its bytes, or no file at all.
struct OldFile {
    bool existed = false;
    std::string bytes;
};

// The old file at path. False when there is something there that could not be put back
// whole after a write: a file that cannot be read, a directory, or a name that cannot
// be looked up.
bool ReadOld(FileSystem& fs, const std::string& path, OldFile& old) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT;
    old.existed = true;
    return S_ISREG(st.st_mode) && fs.read(path, old.bytes);
}

// Puts a replaced file back as it was: its old bytes written whole to tmp and renamed
// over it, or, where there was no file before, the new one removed.
bool PutBack(FileSystem& fs, const std::string& path, const OldFile& old, const std::string& tmp) {
    if (!old.existed) return fs.remove(path);
    if (fs.writeFlushed(tmp, old.bytes) && fs.rename(tmp, path)) return true;
    fs.remove(tmp);
    return false;
}

}  // namespace

bool FileSystem::read(const std::string& path, std::string& out) { return ReadWholeFile(path, out); }

bool FileSystem::writeFlushed(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

bool FileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::remove(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

FileSystem& CurrentFileSystem() { return *gFileSystem; }

FileSystem* SetFileSystem(FileSystem* fs) {
    FileSystem* was = gFileSystem == &gRealFileSystem ? nullptr : gFileSystem;
    gFileSystem = fs ? fs : &gRealFileSystem;
    return was;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    return WriteFilesAtomic({{path, bytes}}) == WriteOutcome::Written;
}

WriteOutcome WriteFilesAtomic(const std::vector<FileWrite>& files) {
    FileSystem& fs = CurrentFileSystem();
    const std::size_t n = files.size();
    // The old bytes are only needed to put a file back after a later rename failed,
    // which one file alone never needs. The files are small: they are held in memory.
    std::vector<OldFile> old(n);
    if (n > 1)
        for (std::size_t i = 0; i < n; ++i)
            if (!ReadOld(fs, files[i].path, old[i])) return WriteOutcome::NothingChanged;

    std::vector<std::string> temps;
    for (std::size_t i = 0; i < n; ++i) temps.push_back(TempOf(files[i].path, i));
    auto dropTemps = [&](std::size_t from) {
        for (std::size_t j = from; j < n; ++j) fs.remove(temps[j]);
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!fs.writeFlushed(temps[i], files[i].bytes)) {
            dropTemps(0);
            return WriteOutcome::NothingChanged;
        }
    }

    WriteOutcome outcome = WriteOutcome::Written;
    for (std::size_t i = 0; i < n; ++i) {
        if (fs.rename(temps[i], files[i].path)) continue;
        // A rename can fail after an earlier one held (an I/O error, a disk remounted
        // read-only): the files already replaced get their old bytes back, through the
        // temporary names they no longer use.
        dropTemps(i);
        outcome = WriteOutcome::NothingChanged;
        for (std::size_t j = 0; j < i; ++j)
            if (!PutBack(fs, files[j].path, old[j], temps[j])) outcome = WriteOutcome::WrittenInPart;
        break;
    }
    // Make the renames themselves durable.
    for (const FileWrite& f : files) SyncDir(DirOf(f.path));
    return outcome;
}

}  // namespace tk
