/*
 * Keeps typed settings in a map in memory and mirrors the whole map to a JSON file. Construction
 * with a folder clears leftover temporaries, then loads the main file or, failing that, the
 * backup. Setters and deletes touch only the map and mark it dirty; Save() later writes all of it
 * through a temporary file, a backup step, a rename and a folder sync, in that order. Two findings
 * travel from loading to saving: whether the main file on disk is fit to become the backup, and
 * whether the loaded file must first be kept aside, which a getter that meets an unconvertible
 * type can also request.
 */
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
#include "engine/prefs/PreferenceConversion.h"
#include "engine/prefs/PreferenceFormat.h"
#include "engine/prefs/SyncedFiles.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// All four names live in the same folder, which rename and hard links need, since neither works
// across file systems.
constexpr const char* kMainName = "prefs.json";
constexpr const char* kTempName = "prefs.json.tmp";
constexpr const char* kBackupName = "prefs.json.bak";
constexpr const char* kBackupTempName = "prefs.json.bak.tmp";
// Not owned: whoever calls SetCurrent() keeps the store alive, and the store's destructor clears
// the pointer if it still points there.
PreferenceStore* gCurrent = nullptr;

// Missing and Unreadable are kept apart because only an unreadable file has something to move
// aside and report; two missing files are a normal first start.
enum class LoadStatus { Missing, Loaded, Unreadable };

LoadStatus LoadFile(const fs::path& path, PreferenceStore::Values& values, std::string& problem,
                    bool& dropped) {
    std::string text;
    switch (SyncedFiles::Read(path, text, problem)) {
        case SyncedFiles::ReadStatus::Missing:
            return LoadStatus::Missing;
        case SyncedFiles::ReadStatus::Failed:
            return LoadStatus::Unreadable;
        case SyncedFiles::ReadStatus::Read:
            break;
    }
    if (PreferenceFormat::Decode(text, path.string(), values, problem, dropped)) return LoadStatus::Loaded;
    problem = path.string() + ": " + problem;
    return LoadStatus::Unreadable;
}

bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    // The type is part of the value, so int 1 and float 1.0 differ. Equal indexes also guarantee
    // that std::get<float>(b) below cannot throw.
    if (a.index() != b.index()) return false;
    // Bits, not ==: NaN must compare equal to itself and -0 differ from 0.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

// folder_ stays empty, which Save() and ReadMismatched() take as the sign of a store without
// files.
PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path folder) : folder_(std::move(folder)) {
    assert(!folder_.empty());
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        Log::Error("Preferences: cannot create the data folder " + folder_.string() + ": " + ec.message());
    RemoveStaleTemporaries();
    Load();
}

PreferenceStore::~PreferenceStore() {
    FlushIfDirty();
    // Cleared only when it points here, so destroying an old store after another was made current
    // leaves the new one in place.
    if (gCurrent == this) gCurrent = nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    return ReadMismatched(*it, "an int", PreferenceConversion::AsInt(it->second), defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    return ReadMismatched(*it, "a float", PreferenceConversion::AsFloat(it->second), defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    // No conversion to a string is offered, hence the empty optional: a stored int 3 read as a
    // string gives the default and, in a store loaded from a file, asks for that file to be kept
    // aside.
    return ReadMismatched(*it, "a string", std::optional<std::string>(), std::string(defaultValue));
}

template <class T>
T PreferenceStore::ReadMismatched(const Values::value_type& entry, const char* wanted, std::optional<T> exact,
                                  T defaultValue) const {
    // insert() reports true only for a key not yet in the set, so code that reads a setting every
    // frame does not fill the log. The getters are const, which is why the set and the keep-aside
    // flag are mutable.
    const bool first = mismatchReported_.insert(entry.first).second;
    const std::string stored = "Preferences: \"" + entry.first + "\" is stored as " +
                               PreferenceConversion::Describe(entry.second) + ", not " + wanted;
    if (exact) {
        if (first) Log::Warning(stored + "; read it as that value");
        return *exact;
    }
    if (!first) return defaultValue;
    // Until this key is written again, the file holds something the game cannot read: keep it as it is.
    if (!folder_.empty() && !loadedFrom_.empty()) keepAsideBeforeSave_ = true;
    Log::Warning(stored + "; using the default" +
                 (keepAsideBeforeSave_ ? ", and keeping " + loadedFrom_ + " as it is before it is next saved"
                                       : std::string()));
    return defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The std::string must be spelled out: a string_view does not convert implicitly to the
    // variant's string alternative.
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

// Marks the store dirty only on a real change. Setting int 5 over int 5 returns early, so
// repeating it every frame causes no file write; float 5.0 over int 5 replaces the value and its
// type.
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
        // Without this FlushIfDirty() would call Save() again on every frame of a memory-only
        // store.
        dirty_ = false;
        return true;
    }
    const fs::path temp = folder_ / kTempName;
    const fs::path main = folder_ / kMainName;
    // Must run before the steps below: the rename replaces prefs.json and KeepBackup() can replace
    // prefs.json.bak, and either may be the file the values were loaded from.
    if (keepAsideBeforeSave_) KeepLoadedFileAside();
    std::string error;
    bool saved = SyncedFiles::Write(temp, PreferenceFormat::Encode(values_), error);
    // The new state is already complete under its temporary name here. If writing it failed,
    // neither the main file nor the backup is touched; if the rename fails, the old main file is
    // still in place.
    if (saved) {
        KeepBackup();
        saved = SyncedFiles::Rename(temp, main, error);
        // From here the main file is the one just written, even if the folder flush fails.
        if (saved) mainFileTrusted_ = true;
        // A failed folder sync counts as a failed save although the rename is done: dirty_ is not
        // cleared, so pending changes are written again at the next flush.
        saved = saved && SyncedFiles::SyncFolder(folder_, error);
    }
    if (!saved) {
        ::unlink(temp.c_str());
        // A failing save is retried at each flush, so only the first failure of a run is logged; a
        // success resets the flag and a later run is reported anew.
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
    // After a fallback to the backup, prefs.json may be missing, or unreadable and still in place
    // because it could not be moved. Making that the backup would destroy the last good state, so
    // this waits until the main file has been loaded or written by this store.
    if (!mainFileTrusted_) return;
    std::string error;
    bool kept = false;
    // link() fails when the target name exists, so a leftover must go first; ENOENT just means
    // there was none.
    if (::unlink(backupTemp.c_str()) != 0 && errno != ENOENT) {
        error = SyncedFiles::Failure("cannot remove the stale", backupTemp);
    } else if (::link(main.c_str(), backupTemp.c_str()) == 0) {
        // The link shares its data with prefs.json. It still preserves the old state, because
        // Save() puts a new file in place by rename and does not write into the existing one.
        kept = SyncedFiles::Rename(backupTemp, backup, error);
    } else {
        std::string text, problem;
        if (SyncedFiles::Read(main, text, problem) != SyncedFiles::ReadStatus::Read) {
            error = problem.empty() ? main.string() + " is missing" : problem;
        } else {
            kept =
                SyncedFiles::Write(backupTemp, text, error) && SyncedFiles::Rename(backupTemp, backup, error);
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
    bool dropped = false;
    LoadStatus mainStatus = LoadFile(main, values_, mainProblem, dropped);
    if (mainStatus == LoadStatus::Loaded) {
        mainFileTrusted_ = true;
        loadedFrom_ = kMainName;
        keepAsideBeforeSave_ = dropped;
        return;
    }
    std::string backupProblem;
    // Decode() clears the map before filling it, so entries from a main file that failed halfway
    // do not mix with those of the backup.
    LoadStatus backupStatus = LoadFile(folder_ / kBackupName, values_, backupProblem, dropped);
    if (backupStatus == LoadStatus::Loaded) {
        // The main file is written again from the restored state at the next flush.
        dirty_ = true;
        // mainFileTrusted_ stays false here, so the first save rewrites prefs.json and leaves this
        // backup alone.
        loadedFrom_ = kBackupName;
        keepAsideBeforeSave_ = dropped;
        std::string what = mainStatus == LoadStatus::Missing ? main.string() + " is missing"
                                                             : mainProblem + "; " + MoveAside(kMainName);
        Log::Warning("Preferences: " + what + "; restored the last good state from " + kBackupName);
        return;
    }
    // A decode that fails in the middle can leave some entries behind. Starting fresh means an
    // empty map, with dirty_ still false, so nothing is written until a setting changes.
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

// A killed save leaves its temporary files; the next save would replace them, but until then they stand
// beside the settings looking like something worth keeping. A state counts as saved only once renamed.
void PreferenceStore::RemoveStaleTemporaries() {
    for (const char* name : {kTempName, kBackupTempName}) ::unlink((folder_ / name).c_str());
}

// The loaded file holds something this store dropped or could not read: before the first save replaces
// it, keep it under the first free "<name>.corrupt-<n>" (a hard link, so the file itself stays in place
// for the backup chain; a copy where links are not supported).
void PreferenceStore::KeepLoadedFileAside() {
    // Cleared before the attempt, so it is made once for each request; a failure is logged and the
    // save goes on.
    keepAsideBeforeSave_ = false;
    const fs::path from = folder_ / loadedFrom_;
    for (int n = 1;; ++n) {
        const fs::path target = folder_ / (loadedFrom_ + ".corrupt-" + std::to_string(n));
        struct stat info {};
        // lstat() also sees a dangling symbolic link as a taken name, which stat() would report as
        // absent. With .corrupt-1 and .corrupt-2 present the loop stops at 3.
        if (::lstat(target.c_str(), &info) == 0) continue;
        std::string error, text, problem;
        bool kept = ::link(from.c_str(), target.c_str()) == 0;
        if (!kept) {
            if (SyncedFiles::Read(from, text, problem) != SyncedFiles::ReadStatus::Read)
                error = problem.empty() ? from.string() + " is missing" : problem;
            else
                kept = SyncedFiles::Write(target, text, error);
        }
        if (kept)
            Log::Info("Preferences: kept " + loadedFrom_ + " as it was, as " + target.filename().string());
        else
            Log::Warning("Preferences: could not keep " + from.string() + " aside: " + error);
        return;
    }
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
        // errno still belongs to the lstat() above. Only ENOENT proves the name free; after
        // another error, such as a denied search permission, no rename is tried and error stays
        // empty, which selects the "cannot inspect" text.
        if (errno == ENOENT && SyncedFiles::Rename(from, target, error))
            return "kept it as " + target.filename().string();
        return "could not keep it aside: " +
               (error.empty() ? SyncedFiles::Failure("cannot inspect", target) : error);
    }
}

fs::path PreferenceStore::DefaultDataDir(std::string_view appName) {
    // The base-directory convention ignores relative values.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data and the name "demo" this gives /data/demo. The first-character test
    // also skips an empty variable. appName must be relative, since operator/ drops the left side
    // when the right one is absolute.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / appName;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / appName;
    // Covers processes started without HOME; getpwuid() returns null when the user has no account
    // entry.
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
