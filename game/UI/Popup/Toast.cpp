#include "game/UI/Popup/Toast.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Toast::Show(const std::string& line) {
    engine::Log::Info("Toast: " + line);
    if (label) label->SetText(line);
    hideAt_ = engine::Time::realtimeAsDouble() + kShowSeconds;
    gameObject()->SetActive(true);
}

void Toast::Update() {
    if (engine::Time::realtimeAsDouble() >= hideAt_) gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(Toast)

}  // namespace game
