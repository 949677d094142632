#pragma once
// Settings that survive restarts: int, float and string values by key, held in memory and written to one
// file, "prefs.json", in a data folder. The file is a JSON object mapping each key to {"int": n},
// {"float": x} or {"string": "s"}; a float that is not finite is written as the string "NaN",
// "Infinity" or "-Infinity".
//
// Saving never leaves half a file: the new state goes to "prefs.json.tmp" (fsynced), the previous good
// file is kept as "prefs.json.bak", the temporary file is renamed over "prefs.json" and the folder is
// fsynced. Loading falls back to the backup when the main file is unreadable; when both are, the store
// starts empty and moves the unreadable files aside as "<name>.corrupt-<n>". A readable file with entries
// the store had to drop, or with a value read as a type it cannot give, is kept aside the same way (as it
// was loaded) before the first save replaces it. Temporary files of a killed save are removed on start.
//
// Used from the main thread only.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
  public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Memory only: never reads or writes a file.
    PreferenceStore();
    // Loads the settings kept in `folder`, creating the folder when it is missing.
    explicit PreferenceStore(std::filesystem::path folder);
    // Saves pending changes, so a change made just before shutdown is not lost.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key stored with another type reads as that value when the conversion is exact (an integral float
    // or a decimal integer text as an int, an int as a float), else as the default; either way with one
    // warning naming the key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now. On failure the changes stay pending, the first failure is logged and false is
    // returned. A memory-only store has nothing to write and returns true.
    bool Save();
    // The frame loop calls this at the end of every frame and at exit: saves only if something changed.
    bool FlushIfDirty() { return !dirty_ || Save(); }
    bool IsDirty() const { return dirty_; }

    // Empty for a memory-only store.
    const std::filesystem::path& Folder() const { return folder_; }
    const Values& AllValues() const { return values_; }

    // $XDG_DATA_HOME/<appName>, or ~/.local/share/<appName> when XDG_DATA_HOME is unset or relative.
    static std::filesystem::path DefaultDataDir(std::string_view appName);

    // The running game's store, for code that reads settings from anywhere. One must be set (the app and
    // the test harness do): reading settings without a store is a fault, not a silent memory store.
    static PreferenceStore& Current();
    static PreferenceStore* CurrentOrNull();
    static void SetCurrent(PreferenceStore* store);

  private:
    void Set(std::string_view key, Value value);
    void Load();
    void RemoveStaleTemporaries();
    void KeepBackup();
    void KeepLoadedFileAside();
    template <class T>
    T ReadMismatched(const Values::value_type& entry, const char* wanted, std::optional<T> exact,
                     T defaultValue) const;
    std::string MoveAside(const char* name) const;

    std::filesystem::path folder_;
    Values values_;
    bool dirty_ = false;
    // The main file on disk is one this store read or wrote, so it may become the backup.
    bool mainFileTrusted_ = false;
    bool saveFailureLogged_ = false;
    bool backupFailureLogged_ = false;
    // The file the values came from ("prefs.json" or its backup), empty when none was read.
    std::string loadedFrom_;
    // That file holds something the values do not: keep it aside before the next save.
    mutable bool keepAsideBeforeSave_ = false;
    mutable std::set<std::string, std::less<>> mismatchReported_;
};

}  // namespace engine
