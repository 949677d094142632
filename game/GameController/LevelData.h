#pragma once
// One entry of the puzzle level list. The level number shown to the player and used in resource paths is
// id + 1; the state is read from the preferences once and written through at every change.
#include <string>

#include "game/GameController/LevelState.h"

namespace game {

class LevelData {
  public:
    LevelData() = default;
    explicit LevelData(int levelId) : id(levelId) {}

    int id = 0;
    LevelState state = LevelState::Null;

    // "LevelStatusKey" followed by the decimal id; absent means locked.
    LevelState State();
    void SetState(LevelState value);

  private:
    std::string Key() const;
};

}  // namespace game
