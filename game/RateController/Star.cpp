/*
 * Passes taps to its popup, which answers by calling UpdateUI on its stars; lit_ changes even
 * without an image.
 */
#include "game/RateController/Star.h"

#include "game/RateController/RatePopup.h"

namespace game {

void Star::OnClick() {
    if (_ratePopup) _ratePopup->OnStarClick(this);
}

void Star::UpdateUI(bool enable) {
    lit_ = enable;
    if (_image) _image->SetSprite(enable ? _enable : _disable);
}

ENGINE_REGISTER_COMPONENT(Star)

}  // namespace game
