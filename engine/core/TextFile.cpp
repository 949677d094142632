/*
 * Reads a file in two stages: Check vets the descriptor that is already open, then Read loops over
 * it until end of file. Testing the descriptor and not the path means that the file checked is the
 * file read. CheckReadable stops after the first stage, and OpenFile closes the descriptor on
 * every return.
 */
#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

class OpenFile {
  public:
    // O_NONBLOCK keeps open from waiting for a writer when the path is a named pipe; Check then
    // rejects it by type.
    explicit OpenFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Opens `path` as a regular file of at most `maxBytes`; its size goes to `size`.
bool Check(const std::string& path, const OpenFile& file, size_t maxBytes, size_t& size,
           std::string& problem) {
    // Comes before the descriptor test, because opening an empty path fails too and would give a
    // message with no name in it.
    if (path.empty()) {
        problem = "a file name, got an empty one";
        return false;
    }
    if (file.fd() < 0) {
        problem = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) {
        problem = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        problem = path + " is a folder, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = path + " is not a regular file";
        return false;
    }
    size = static_cast<size_t>(info.st_size);
    if (size > maxBytes) {
        problem = path + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
        return false;
    }
    return true;
}

}  // namespace

bool TextFile::Read(const std::string& path, std::string& text, std::string& problem, size_t maxBytes) {
    OpenFile file(path);
    size_t size = 0;
    if (!Check(path, file, maxBytes, size, problem)) return false;
    // The caller's text stays as it was if the checks fail, but a failure further down leaves the
    // part read so far.
    text.clear();
    text.reserve(size);
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        // A signal can interrupt read before any data arrives, so this is a retry and not an
        // error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = "cannot read " + path + ": " + std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        // The file may grow while it is read.
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            problem = path + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

bool TextFile::CheckReadable(const std::string& path, std::string& problem) {
    OpenFile file(path);
    size_t size = 0;
    return Check(path, file, kMaxBytes, size, problem);
}

}  // namespace engine
