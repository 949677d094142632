/*
 * Reads, writes and renames files and flushes folders directly through POSIX calls, with the
 * reason for a failure put in a string of the caller's. A durable replacement takes three calls in
 * order: Write to a temporary path, Rename over the real one, then SyncFolder on the parent,
 * because flushing a file does not by itself persist its directory entry. No state is kept between
 * calls.
 */
#include "engine/prefs/SyncedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifdef __EMSCRIPTEN__
extern "C" void ragfling_persist_saves();
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// No settings file of ours gets near this; refuse to read a stranger into memory.
constexpr off_t kMaxFileBytes = off_t{64} << 20;

// Closes its descriptor on scope exit, so the early returns below need no cleanup. Close is
// separate because a destructor cannot report that closing failed.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        int fd = fd_;
        // Cleared first, so the destructor does not close the same number again after it may have
        // been reused.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

}  // namespace

// Reads errno, so call it straight after the failing system call.
std::string SyncedFiles::Failure(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

SyncedFiles::ReadStatus SyncedFiles::Read(const fs::path& path, std::string& text, std::string& problem) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        // Not a failure: `problem` stays untouched.
        if (errno == ENOENT) return ReadStatus::Missing;
        problem = Failure("cannot open", path);
        return ReadStatus::Failed;
    }
    struct stat info {};
    // Tests the open descriptor, not the path, so the file checked is the one read.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes) {
        problem = "expected a regular file of at most 64 MB at " + path.string();
        return ReadStatus::Failed;
    }
    // Failures above leave `text` as it was; a read error below leaves the part read so far.
    text.clear();
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = Failure("cannot read", path);
            return ReadStatus::Failed;
        }
        if (n == 0) return ReadStatus::Read;
        text.append(buffer, static_cast<size_t>(n));
    }
}

bool SyncedFiles::Write(const fs::path& path, std::string_view data, std::string& error) {
    // O_EXCL below needs the name to be free. A symlink is itself removed, not its target.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Failure("cannot remove the stale", path);
        return false;
    }
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        error = Failure("cannot create", path);
        return false;
    }
    while (!data.empty()) {
        ssize_t n = ::write(file.get(), data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Failure("cannot write", path);
            return false;
        }
        // A write may be partial: if 4 of 10 bytes are taken, the next round sends the other 6.
        data.remove_prefix(static_cast<size_t>(n));
    }
    if (::fsync(file.get()) != 0 || !file.Close()) {
        error = Failure("cannot flush", path);
        return false;
    }
    return true;
}

bool SyncedFiles::Rename(const fs::path& from, const fs::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Failure("cannot rename", from) + " (to " + to.filename().string() + ")";
    return false;
}

bool SyncedFiles::SyncFolder(const fs::path& folder, std::string& error) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        error = Failure("cannot flush the folder", folder);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A page's files live in memory: the browser's storage is what lasts, so the flushed folder is
    // copied there now (it is done soon after this frame ends).
    ragfling_persist_saves();
#endif
    return true;
}

}  // namespace engine
