#pragma once
// The player's own levels, one template file each in a folder of the data folder ("levels/"). File names
// are made by the game from the level's name (letters, digits and dashes, never a path), so what a player
// types can never name a file elsewhere; the name shown is the one inside the file. A file that no longer
// reads is left where it is and named once in the log, and the list goes on without it.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Editor/EditorLevel.h"

namespace game {

struct SavedLevel {
    std::string file;  // the file's stem in the store's folder
    std::string name;  // the level's own name
};

class EditorLevelStore {
  public:
    static constexpr const char* FolderName = "levels";
    static constexpr int MaxLevels = 500;

    // The store in `dataFolder`/levels; the folder is made on the first save.
    explicit EditorLevelStore(std::filesystem::path dataFolder);

    std::vector<SavedLevel> List() const;
    // Writes the level whole (a new file beside the old, then renamed over it). `file` names the file to
    // overwrite, or is empty to make a new one, and holds the file written afterwards.
    bool Save(const EditorLevel& level, std::string& file, std::string& error);
    bool Load(const std::string& file, EditorLevel& level, std::string& error) const;
    bool Rename(const std::string& file, const std::string& name, std::string& error);
    // The copy's file, named "<name> copy".
    bool Duplicate(const std::string& file, std::string& copy, std::string& error);
    bool Delete(const std::string& file, std::string& error);

    // The stem a name gives before any number that keeps it unique ("My level!" -> "my-level").
    static std::string FileStem(const std::string& name);

  private:
    std::filesystem::path PathOf(const std::string& file) const;
    bool Known(const std::string& file, std::string& error) const;
    std::string FreeStem(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace game
