/*
 * Keeps the progress of one level in the preferences: State() reads it on first use and caches it,
 * SetState() updates both copies together.
 */
#include "game/GameController/LevelData.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

std::string LevelData::Key() const {
    return "LevelStatusKey" + std::to_string(id);
}

LevelState LevelData::State() {
    if (state != LevelState::Null) return state;
    std::string key = Key();
    int stored = engine::PreferenceStore::Current().GetInt(key, static_cast<int>(LevelState::Lock));
    // A stored 7 is logged and cached as Lock, but the preference keeps its 7. A stored 0 passes
    // as Null, so the next call reads again.
    if (stored < static_cast<int>(LevelState::Null) || stored > static_cast<int>(LevelState::Pass)) {
        engine::Log::Error(key + " holds " + std::to_string(stored) +
                           ", expected a level state from 0 to 3; reading it as Lock");
        stored = static_cast<int>(LevelState::Lock);
    }
    state = static_cast<LevelState>(stored);
    return state;
}

void LevelData::SetState(LevelState value) {
    state = value;
    engine::PreferenceStore::Current().SetInt(Key(), static_cast<int>(value));
}

}  // namespace game
