/*
 * Resolves kResourcePath to the settings asset and shares it with callers as read-only data.
 */
#include "game/AdsManager/Settings/IronSourceSettings.h"

#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<const IronSourceSettings> IronSourceSettings::LoadInstance() {
    return engine::Resources::Load<const IronSourceSettings>(kResourcePath);
}

}  // namespace game
