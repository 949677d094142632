/*
 * Hands out the settings asset stored under kResourcePath as a shared object that callers cannot
 * modify.
 */
#include "game/AdsManager/Settings/BackupAdsSettings.h"

#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<const BackupAdsSettings> BackupAdsSettings::LoadInstance() {
    return engine::Resources::Load<const BackupAdsSettings>(kResourcePath);
}

}  // namespace game
