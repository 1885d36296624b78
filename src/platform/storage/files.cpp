// File operations confined to the data directory. Whole-file writes go to a temporary file in the
// same directory, are flushed to disk, then renamed over the target, so a crash leaves either the
// old file or the new one.
#include "platform/storage/files.h"

#include "platform/storage/data_dir.h"
#include "platform/app/services.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Judges the text alone, one component at a time, without touching the disk. Only a whole ".." is
// refused: "a/../b" fails, while "a..b" passes. The empty path passes too, so callers that need a
// file test for it themselves.
bool StaysInside(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return false;
    // The system calls take c_str(), which ends at the first NUL, so they would act on a shorter
    // path than the one checked here.
    if (relative.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        if (relative.compare(start, end - start, "..") == 0) return false;
        // After the last component end equals the size, so start becomes size + 1 and the loop
        // stops.
        start = end + 1;
    }
    return true;
}

// "a.png" gives ".", "/a" gives "/" and "/a/b" gives "/a".
std::string ParentOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool EnsureDirectories(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    fs::create_directories(path, error);
    // Asks again instead of using the result of create_directories, which is also false when the
    // directory already exists, for instance because another process has just made it.
    return fs::is_directory(path, error);
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than it was offered; done marks where the next call goes on.
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before anything was written, so the same range is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut; failure here is not worth failing the write.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Hidden, so a write cut short by a crash leaves nothing that ListFiles("*") would show.
std::string TemporaryNameFor(const std::string& path) {
    // The process id keeps two running programs apart and the counter keeps apart the writes of
    // one. "saves/a.json" becomes "saves/.a.json.tmp-123-1" in process 123. Staying in the
    // target's directory keeps both names on one file system, which rename needs.
    static unsigned counter = 0;
    std::size_t slash = path.find_last_of('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".tmp-" +
           std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

std::optional<double> CreationSeconds(const std::string& path) {
#if defined(STATX_BTIME)
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        // statx can succeed without a birth time; the returned mask tells whether that field was
        // filled in.
        const struct statx_timestamp& stamp =
            (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
        return static_cast<double>(stamp.tv_sec) + stamp.tv_nsec * 1e-9;
    }
    // Only a kernel without statx goes on to plain stat. Other errors, such as a missing file, are
    // final.
    if (errno != ENOSYS) return std::nullopt;
#endif
    struct stat plain {};
    if (::stat(path.c_str(), &plain) != 0) return std::nullopt;
    return static_cast<double>(plain.st_mtim.tv_sec) + plain.st_mtim.tv_nsec * 1e-9;
}

}  // namespace

// The functions here that take relative paths resolve them through this one. The check comes
// before DataDir(), so a refused path does not create the data directory.
std::optional<std::string> DataPath(const std::string& relative) {
    if (!StaysInside(relative)) return std::nullopt;
    std::string dir = DataDir();
    if (relative.empty()) return dir;
    return dir + "/" + relative;
}

bool MakeDir(const std::string& relative) {
    std::optional<std::string> path = DataPath(relative);
    return path && EnsureDirectories(*path);
}

bool RemoveDir(const std::string& relative) {
    if (relative.empty()) return false;
    std::optional<std::string> path = DataPath(relative);
    if (!path) return false;
    std::error_code error;
    // symlink_status does not follow links, so a link to a directory is refused below and not
    // taken for the directory itself.
    fs::file_status status = fs::symlink_status(*path, error);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() != fs::file_type::directory) return false;
    fs::remove_all(*path, error);
    // Reported even after an error, because remove_all may have deleted part of the tree before it
    // failed.
    DataChanged();
    return !error;
}

std::vector<std::string> ListFiles(const std::string& relativeDir, const std::string& pattern) {
    std::vector<std::string> names;
    std::optional<std::string> dir = DataPath(relativeDir);
    if (!dir) return names;
    std::error_code error;
    // A directory that cannot be opened sets error and ends the loop at once. A successful
    // increment clears the code, so one entry that is_regular_file could not examine does not end
    // the listing.
    for (fs::directory_iterator it(*dir, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string name = it->path().filename().string();
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(name);
    }
    // Directory order is unspecified; sorting gives callers the same order each time.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileExists(const std::string& relative) {
    std::optional<std::string> path = DataPath(relative);
    struct stat info {};
    // A directory of that name does not count as a file.
    return path && !relative.empty() && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& relative) {
    std::optional<std::string> path = DataPath(relative);
    if (!path || relative.empty()) return std::nullopt;
    return ReadFileAt(*path);
}

bool WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    std::optional<std::string> path = DataPath(relative);
    if (!path || relative.empty()) return false;
    bool written = WriteFileAt(*path, bytes);
    if (written) DataChanged();
    return written;
}

bool DeleteFile(const std::string& relative) {
    std::optional<std::string> path = DataPath(relative);
    if (!path || relative.empty()) return false;
    if (::unlink(path->c_str()) == 0) {
        DataChanged();
        return true;
    }
    // A file that was already missing counts as success, but DataChanged is skipped since nothing
    // changed.
    return errno == ENOENT;
}

std::optional<double> FileCreationTime(const std::string& relative) {
    std::optional<std::string> path = DataPath(relative);
    if (!path || relative.empty()) return std::nullopt;
    return CreationSeconds(*path);
}

std::optional<std::vector<std::uint8_t>> ReadFileAt(const std::string& absolutePath) {
    int fd = ::open(absolutePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    // The size only saves reallocations. The loop reads until the end of the file, so one that
    // grows meanwhile or reports 0 is still read in full.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            // The bytes read so far are dropped, so a caller does not mistake part of a file for
            // all of it. An empty file, in contrast, gives an empty vector.
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

bool WriteFileAt(const std::string& absolutePath, const std::vector<std::uint8_t>& bytes) {
    std::string dir = ParentOf(absolutePath);
    if (!EnsureDirectories(dir)) {
        Log("cannot create the directory " + dir);
        return false;
    }
    std::string temporary = TemporaryNameFor(absolutePath);
    // O_EXCL makes open fail if the name exists, so a leftover temporary file is not written into.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log("cannot write " + absolutePath + ": " + std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on a file with missing content.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now, because close and the calls after it may overwrite errno.
    int failure = ok ? 0 : errno;
    // close can report a write error that was held back. It counts only if the earlier steps
    // worked, so the first failure is the one logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    // Until this call the target has not been touched, so a failure in any earlier step leaves the
    // old file whole.
    if (ok && ::rename(temporary.c_str(), absolutePath.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        Log("cannot write " + absolutePath + ": " + std::strerror(failure));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(dir);
    return true;
}

}  // namespace platform
