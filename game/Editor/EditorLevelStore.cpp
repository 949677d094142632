/*
 * Keeps levels as files in one folder, addressed by a short stem. FileStem turns a level's name
 * into a stem and FreeStem numbers it until no file has it. Load, Delete and overwriting saves
 * first pass Known, which wants a well-formed stem and an existing file. Rename and Duplicate are
 * a Load, a changed name and a Save, so everything written goes through Save and WriteWhole.
 */
#include "game/Editor/EditorLevelStore.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/Editor/EditorLevelCodec.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// With its dot, because PathOf appends it as it is and List compares it with extension(), which
// returns the dot too.
constexpr const char* Extension = ".json";

// A stem the store made: what a listing or a caller hands back must be one, never a path.
bool PlainStem(const std::string& file) {
    // A name gives at most 40 characters, and the 8 more leave room for FreeStem's dash and up to
    // seven digits. Empty is refused here because all_of is true for an empty range.
    if (file.empty() || file.size() > EditorLimits::MaxNameLength + 8) return false;
    return std::all_of(file.begin(), file.end(),
                       [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '-'; });
}

bool WriteWhole(const fs::path& path, const std::string& text, std::string& error) {
    // The suffix goes after ".json", so a leftover "saw.json.tmp" has the extension ".tmp" and
    // List passes over it.
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below, which an open file can make
        // fail on Windows.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Text still in the buffer has not failed yet; flushing first lets the test below see a
        // full disk.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        // This overwrites ec, so the message has to be built before it.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

EditorLevelStore::EditorLevelStore(fs::path dataFolder) : folder_(std::move(dataFolder) / FolderName) {}

// Each run of other characters becomes one dash, with none at either end: "Saw & Bow 2" gives
// "saw-bow-2". A name without a letter or digit to keep gives "level", so the stem is not empty.
std::string EditorLevelStore::FileStem(const std::string& name) {
    std::string stem;
    for (unsigned char c : EditorLevelCodec::CleanName(name)) {
        if (std::isalnum(c))
            stem += static_cast<char>(std::tolower(c));
        else if (!stem.empty() && stem.back() != '-')
            stem += '-';
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    return stem.empty() ? "level" : stem;
}

fs::path EditorLevelStore::PathOf(const std::string& file) const {
    return folder_ / (file + Extension);
}

// The stem's form is tested first, so text with a slash or a dot never reaches the file system.
// The message quotes only the first 40 characters of what was asked for.
bool EditorLevelStore::Known(const std::string& file, std::string& error) const {
    std::error_code ec;
    if (PlainStem(file) && fs::is_regular_file(PathOf(file), ec)) return true;
    error = "no saved level \"" + file.substr(0, EditorLimits::MaxNameLength) + "\"";
    return false;
}

// With "saw" and "saw-2" on disk, the name "Saw" gets "saw-3"; counting starts at 2 because the
// bare stem is the first.
std::string EditorLevelStore::FreeStem(const std::string& name) const {
    const std::string stem = FileStem(name);
    std::error_code ec;
    std::string file = stem;
    for (int n = 2; fs::exists(PathOf(file), ec); ++n) file = stem + "-" + std::to_string(n);
    return file;
}

std::vector<SavedLevel> EditorLevelStore::List() const {
    std::vector<SavedLevel> levels;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) return levels;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().stem().string();
        if (entry.path().extension() != Extension || !PlainStem(file)) continue;
        EditorLevel level;
        std::string error;
        if (!Load(file, level, error)) {
            engine::Log::Warning("My levels: " + entry.path().string() + " is left out: expected " + error);
            continue;
        }
        levels.push_back({file, level.name});
        // Only levels that loaded count towards the limit; files passed over above do not.
        if (static_cast<int>(levels.size()) >= MaxLevels) break;
    }
    // Levels may share a name, so the file decides ties and the order does not depend on the
    // folder's.
    std::sort(levels.begin(), levels.end(), [](const SavedLevel& a, const SavedLevel& b) {
        return a.name != b.name ? a.name < b.name : a.file < b.file;
    });
    return levels;
}

bool EditorLevelStore::Save(const EditorLevel& level, std::string& file, std::string& error) {
    // Overwriting needs a file that is still there; a stem whose file is gone is refused, not made
    // anew.
    if (!file.empty() && !Known(file, error)) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make " + folder_.string() + ": " + ec.message();
        return false;
    }
    EditorLevel named = level;
    named.name = EditorLevelCodec::CleanName(level.name);
    if (named.name.empty()) named.name = "My level";
    // An overwritten level keeps its file even when its name has changed, so the stem need not
    // match the name.
    const std::string target = file.empty() ? FreeStem(named.name) : file;
    if (!WriteWhole(PathOf(target), EditorLevelCodec::ToTemplate(named), error)) return false;
    // Set only after the write succeeded, so a failed save leaves the caller's value as it was.
    file = target;
    return true;
}

bool EditorLevelStore::Load(const std::string& file, EditorLevel& level, std::string& error) const {
    if (!Known(file, error)) return false;
    std::string text;
    if (!engine::TextFile::Read(PathOf(file).string(), text, error, EditorLimits::MaxBytes)) return false;
    return EditorLevelCodec::FromTemplate(text, level, error);
}

// Changes the name inside the file; the file itself keeps its stem, so stems held elsewhere stay
// good.
bool EditorLevelStore::Rename(const std::string& file, const std::string& name, std::string& error) {
    EditorLevel level;
    if (!Load(file, level, error)) return false;
    level.name = EditorLevelCodec::CleanName(name);
    // Checked here because Save would quietly turn an empty name into "My level".
    if (level.name.empty()) {
        error = "a name with a letter or a digit";
        return false;
    }
    std::string same = file;
    return Save(level, same, error);
}

bool EditorLevelStore::Duplicate(const std::string& file, std::string& copy, std::string& error) {
    EditorLevel level;
    if (!Load(file, level, error)) return false;
    level.name = EditorLevelCodec::CleanName(level.name + " copy");
    // A stem left in the caller's string would make Save overwrite that level; empty makes it
    // choose a free one.
    copy.clear();
    return Save(level, copy, error);
}

bool EditorLevelStore::Delete(const std::string& file, std::string& error) {
    if (!Known(file, error)) return false;
    std::error_code ec;
    // A file that vanished after the check sets no error here, so it counts as deleted.
    fs::remove(PathOf(file), ec);
    if (ec) error = "cannot delete " + PathOf(file).string() + ": " + ec.message();
    return !ec;
}

}  // namespace game
