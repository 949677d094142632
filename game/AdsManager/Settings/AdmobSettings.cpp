/*
 * Loads the settings asset at kResourcePath through the resource system as a shared read-only
 * object.
 */
#include "game/AdsManager/Settings/AdmobSettings.h"

#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<const AdmobSettings> AdmobSettings::LoadInstance() {
    return engine::Resources::Load<const AdmobSettings>(kResourcePath);
}

}  // namespace game
