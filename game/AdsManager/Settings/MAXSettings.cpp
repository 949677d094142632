/*
 * Gets the settings asset from kResourcePath as a shared, read-only object.
 */
#include "game/AdsManager/Settings/MAXSettings.h"

#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<const MAXSettings> MAXSettings::LoadInstance() {
    return engine::Resources::Load<const MAXSettings>(kResourcePath);
}

}  // namespace game
