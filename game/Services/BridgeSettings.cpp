/*
 * Loads the settings asset from its fixed path; the bridge asks for it at each page opening.
 */
#include "game/Services/BridgeSettings.h"

#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<const BridgeSettings> BridgeSettings::LoadInstance() {
    return engine::Resources::Load<const BridgeSettings>(kResourcePath);
}

}  // namespace game
