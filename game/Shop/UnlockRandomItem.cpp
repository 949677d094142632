/*
 * Runs an offer button that draws one locked video item and grants it after a video.
 * TryGetRandomItem sets the offer and shows the button or hides it; OnItemClick grants what that
 * draw left in the item references. After a grant the button stays hidden until TryGetRandomItem
 * is called again.
 */
#include "game/Shop/UnlockRandomItem.h"

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/Shop/RandomVideoItem.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"

namespace game {
void UnlockRandomItem::Hide() {
    gameObject()->SetActive(false);
}

void UnlockRandomItem::TryGetRandomItem() {
    ShopPopup* shop = ShopPopup::Current();
    if (!shop || (shop->LinesComplete() && shop->HatsComplete() && shop->SkinsComplete())) return Hide();
    _currentLineItem.Reset();
    _currentSkinItem.Reset();
    _currentHatItem.Reset();
    RandomVideoItem drawn = RandomVideoItem::Draw(*shop);
    // A negative family means nothing could be drawn. The references are already cleared, so the
    // hidden button holds no old offer.
    if (drawn.family < 0) return Hide();
    currentItemType = drawn.family;
    _currentLineItem = drawn.line;
    _currentHatItem = drawn.hat;
    _currentSkinItem = drawn.skin;
    if (_icon) _icon->SetSprite(engine::Sprite::Load(drawn.icon));
    gameObject()->SetActive(true);
}

void UnlockRandomItem::OnItemClick() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->getRewardBt);
    engine::Ref<UnlockRandomItem> self = this;
    ShopItemUnlock::ByVideo([self] {
        ShopPopup* shop = ShopPopup::Current();
        // Both are tested again because either may be gone by the time the video ends; then
        // nothing is granted.
        if (!self || !shop) return;
        if (self->_currentLineItem)
            shop->ChangeLine(self->_currentLineItem->Data.Type);
        else if (self->_currentHatItem)
            shop->ChangeHat(self->_currentHatItem->Data.Type);
        else if (self->_currentSkinItem)
            shop->ChangeSkin(self->_currentSkinItem->Data.Type);
        self->Hide();
    });
}

ENGINE_REGISTER_COMPONENT(UnlockRandomItem)

}  // namespace game
