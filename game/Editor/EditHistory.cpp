/*
 * Keeps whole copies of the level in one list with an index on the current one: undo and redo only
 * move the index, while recording cuts off everything after it before appending.
 */
#include "game/Editor/EditHistory.h"

namespace game {

namespace {
const std::string NoAction;
}

EditHistory::EditHistory(EditorLevel start) {
    Reset(std::move(start));
}

void EditHistory::Reset(EditorLevel level) {
    states_.clear();
    states_.push_back({std::move(level), {}});
    at_ = 0;
}

void EditHistory::Record(EditorLevel after, std::string action) {
    if (after == Current()) return;
    states_.resize(at_ + 1);
    states_.push_back({std::move(after), std::move(action)});
    // Allows 200 undos plus the state they lead back to: the 202nd state pushes out the oldest.
    if (states_.size() > MaxSteps + 1) states_.erase(states_.begin());
    at_ = states_.size() - 1;
}

bool EditHistory::Undo() {
    if (!CanUndo()) return false;
    --at_;
    return true;
}

bool EditHistory::Redo() {
    if (!CanRedo()) return false;
    ++at_;
    return true;
}

const std::string& EditHistory::UndoAction() const {
    return CanUndo() ? states_[at_].action : NoAction;
}

const std::string& EditHistory::RedoAction() const {
    return CanRedo() ? states_[at_ + 1].action : NoAction;
}

}  // namespace game
