/*
 * Loads the attribution settings asset and reads the revenue event token from it.
 */
#include "game/AdsManager/Settings/AttributionSettings.h"

#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<const AttributionSettings> AttributionSettings::LoadInstance() {
    return engine::Resources::Load<const AttributionSettings>(kResourcePath);
}

const std::string& AttributionSettings::RevenueEventToken() {
    // Static, so the reference returned for a missing asset outlives the call.
    static const std::string none;
    auto settings = LoadInstance();
    return settings ? settings->revenueEventToken : none;
}

}  // namespace game
