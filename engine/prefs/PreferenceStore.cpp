#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceFormat.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMainName = "prefs.json";
constexpr const char* kTempName = "prefs.json.tmp";
constexpr const char* kBackupName = "prefs.json.bak";
constexpr const char* kBackupTempName = "prefs.json.bak.tmp";
// No settings file of ours gets near this; refuse to read a stranger into memory.
constexpr off_t kMaxFileBytes = off_t{64} << 20;

PreferenceStore* gCurrent = nullptr;

std::string Failure(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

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
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

enum class ReadStatus { Missing, Read, Failed };

ReadStatus ReadWholeFile(const fs::path& path, std::string& text, std::string& problem) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        problem = Failure("cannot open", path);
        return ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes) {
        problem = "expected a regular file of at most 64 MB at " + path.string();
        return ReadStatus::Failed;
    }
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

enum class LoadStatus { Missing, Loaded, Unreadable };

LoadStatus LoadFile(const fs::path& path, PreferenceStore::Values& values, std::string& problem) {
    std::string text;
    switch (ReadWholeFile(path, text, problem)) {
        case ReadStatus::Missing:
            return LoadStatus::Missing;
        case ReadStatus::Failed:
            return LoadStatus::Unreadable;
        case ReadStatus::Read:
            break;
    }
    if (PreferenceFormat::Decode(text, path.string(), values, problem)) return LoadStatus::Loaded;
    problem = path.string() + ": " + problem;
    return LoadStatus::Unreadable;
}

// Creates `path` (which must not exist) holding `data`, flushed to the disk.
bool WriteSyncedFile(const fs::path& path, std::string_view data, std::string& error) {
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
        data.remove_prefix(static_cast<size_t>(n));
    }
    if (::fsync(file.get()) != 0 || !file.Close()) {
        error = Failure("cannot flush", path);
        return false;
    }
    return true;
}

bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Failure("cannot rename", from) + " (to " + to.filename().string() + ")";
    return false;
}

bool SyncFolder(const fs::path& folder, std::string& error) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        error = Failure("cannot flush the folder", folder);
        return false;
    }
    return true;
}

bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Bits, not ==: NaN must compare equal to itself and -0 differ from 0.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path folder) : folder_(std::move(folder)) {
    assert(!folder_.empty());
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        Log::Error("Preferences: cannot create the data folder " + folder_.string() + ": " + ec.message());
    Load();
}

PreferenceStore::~PreferenceStore() {
    FlushIfDirty();
    if (gCurrent == this) gCurrent = nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (folder_.empty()) {
        dirty_ = false;
        return true;
    }
    const fs::path temp = folder_ / kTempName;
    const fs::path main = folder_ / kMainName;
    std::string error;
    bool saved = WriteSyncedFile(temp, PreferenceFormat::Encode(values_), error);
    if (saved) {
        KeepBackup();
        saved = Rename(temp, main, error);
        // From here the main file is the one just written, even if the folder flush fails.
        if (saved) mainFileTrusted_ = true;
        saved = saved && SyncFolder(folder_, error);
    }
    if (!saved) {
        ::unlink(temp.c_str());
        if (!saveFailureLogged_)
            Log::Error("Preferences: could not save " + main.string() + ": " + error +
                       "; changes are kept in memory and saving is retried (further failures not logged)");
        saveFailureLogged_ = true;
        return false;
    }
    if (saveFailureLogged_) Log::Info("Preferences: saving " + main.string() + " works again");
    saveFailureLogged_ = false;
    dirty_ = false;
    return true;
}

// Makes the current main file the backup without a moment in which no backup exists: hard-link it under
// a temporary name and rename that over the old backup (a copy where hard links are not supported). The
// folder fsync that ends Save() makes the new names durable. A failure here does not stop the save.
void PreferenceStore::KeepBackup() {
    const fs::path main = folder_ / kMainName;
    const fs::path backup = folder_ / kBackupName;
    const fs::path backupTemp = folder_ / kBackupTempName;
    if (!mainFileTrusted_) return;
    std::string error;
    bool kept = false;
    if (::unlink(backupTemp.c_str()) != 0 && errno != ENOENT) {
        error = Failure("cannot remove the stale", backupTemp);
    } else if (::link(main.c_str(), backupTemp.c_str()) == 0) {
        kept = Rename(backupTemp, backup, error);
    } else {
        std::string text, problem;
        if (ReadWholeFile(main, text, problem) != ReadStatus::Read) {
            error = problem.empty() ? main.string() + " is missing" : problem;
        } else {
            kept = WriteSyncedFile(backupTemp, text, error) && Rename(backupTemp, backup, error);
        }
    }
    if (kept) {
        backupFailureLogged_ = false;
    } else if (!backupFailureLogged_) {
        Log::Warning("Preferences: could not keep " + backup.string() + " as the backup: " + error +
                     " (saving goes on; further failures not logged)");
        backupFailureLogged_ = true;
    }
}

void PreferenceStore::Load() {
    const fs::path main = folder_ / kMainName;
    std::string mainProblem;
    LoadStatus mainStatus = LoadFile(main, values_, mainProblem);
    if (mainStatus == LoadStatus::Loaded) {
        mainFileTrusted_ = true;
        return;
    }
    std::string backupProblem;
    LoadStatus backupStatus = LoadFile(folder_ / kBackupName, values_, backupProblem);
    if (backupStatus == LoadStatus::Loaded) {
        // The main file is written again from the restored state at the next flush.
        dirty_ = true;
        std::string what = mainStatus == LoadStatus::Missing ? main.string() + " is missing"
                                                             : mainProblem + "; " + MoveAside(kMainName);
        Log::Warning("Preferences: " + what + "; restored the last good state from " + kBackupName);
        return;
    }
    values_.clear();
    if (mainStatus == LoadStatus::Missing && backupStatus == LoadStatus::Missing) return;
    std::string what;
    if (mainStatus == LoadStatus::Unreadable) what += mainProblem + " (" + MoveAside(kMainName) + ")";
    if (backupStatus == LoadStatus::Unreadable) {
        if (!what.empty()) what += "; ";
        what += backupProblem + " (" + MoveAside(kBackupName) + ")";
    }
    Log::Error("Preferences: no readable settings in " + folder_.string() + ", starting fresh: " + what);
}

// Renames an unreadable file to the first free "<name>.corrupt-<n>", so nothing is thrown away, and says
// where it went.
std::string PreferenceStore::MoveAside(const char* name) const {
    const fs::path from = folder_ / name;
    for (int n = 1;; ++n) {
        const fs::path target = folder_ / (std::string(name) + ".corrupt-" + std::to_string(n));
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) continue;
        std::string error;
        if (errno == ENOENT && Rename(from, target, error)) return "kept it as " + target.filename().string();
        return "could not keep it aside: " + (error.empty() ? Failure("cannot inspect", target) : error);
    }
}

fs::path PreferenceStore::DefaultDataDir(std::string_view appName) {
    // The base-directory convention ignores relative values.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / appName;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / appName;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return fs::path(user->pw_dir) / ".local" / "share" / appName;
    Log::Warning("Preferences: neither XDG_DATA_HOME nor HOME names a folder; using ./" +
                 std::string(appName));
    return fs::path(appName);
}

PreferenceStore& PreferenceStore::Current() {
    assert(gCurrent != nullptr && "no settings store is current");
    return *gCurrent;
}

PreferenceStore* PreferenceStore::CurrentOrNull() {
    return gCurrent;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    gCurrent = store;
}

}  // namespace engine
