#pragma once
// Undo and redo for the level editor. Every action leaves a whole copy of the level behind it: a level is a
// few dozen pieces, so a copy is cheap, and one mechanism serves every kind of action (place, move, rotate,
// scale, delete, link, theme) with no inverse to get wrong.
#include <cstddef>
#include <string>
#include <vector>

#include "game/Editor/EditorLevel.h"

namespace game {

class EditHistory {
  public:
    static constexpr std::size_t MaxSteps = 200;

    explicit EditHistory(EditorLevel start = {});

    const EditorLevel& Current() const { return states_[at_].level; }
    // The level after an action, named for the undo button's label. An action that changed nothing is not
    // recorded; one after an undo drops what could have been redone.
    void Record(EditorLevel after, std::string action);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < states_.size(); }
    // The action the next undo (redo) takes back (does again); empty when there is none.
    const std::string& UndoAction() const;
    const std::string& RedoAction() const;
    // Starts over from `level` with nothing to undo (a level opened or loaded).
    void Reset(EditorLevel level);

  private:
    struct State {
        EditorLevel level;
        std::string action;  // what made this state from the one before
    };
    std::vector<State> states_;
    std::size_t at_ = 0;
};

}  // namespace game
