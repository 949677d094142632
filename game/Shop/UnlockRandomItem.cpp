#include "game/Shop/UnlockRandomItem.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"

namespace game {
namespace {

template <class Type>
Type Draw(const std::vector<Type>& candidates) {
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

void UnlockRandomItem::Hide() {
    gameObject()->SetActive(false);
}

void UnlockRandomItem::TryGetRandomItem() {
    ShopPopup* shop = ShopPopup::Current();
    if (!shop || (shop->LinesComplete() && shop->HatsComplete() && shop->SkinsComplete())) return Hide();
    _currentLineItem.Reset();
    _currentSkinItem.Reset();
    _currentHatItem.Reset();
    const auto lines = shop->LockedLines(ShopItemUnlockType::Video);
    const auto hats = shop->LockedHats(ShopItemUnlockType::Video);
    const auto skins = shop->LockedSkins(ShopItemUnlockType::Video);
    std::vector<int> families;
    if (!shop->LinesComplete() && !lines.empty()) families.push_back(kLine);
    if (!shop->HatsComplete() && !hats.empty()) families.push_back(kHat);
    if (!shop->SkinsComplete() && !skins.empty()) families.push_back(kSkin);
    if (families.empty()) return Hide();
    currentItemType = Draw(families);
    std::string icon;
    if (currentItemType == kLine) {
        _currentLineItem = shop->FindLine(Draw(lines));
        if (_currentLineItem) icon = _currentLineItem->Data.IconUnlockPath;
    } else if (currentItemType == kHat) {
        _currentHatItem = shop->FindHat(Draw(hats));
        if (_currentHatItem) icon = _currentHatItem->Data.IconUnlockPath;
    } else {
        _currentSkinItem = shop->FindSkin(Draw(skins));
        if (_currentSkinItem) icon = _currentSkinItem->Data.IconUnlockPath;
    }
    if (_icon) _icon->SetSprite(engine::Sprite::Load(icon));
    gameObject()->SetActive(true);
}

void UnlockRandomItem::OnItemClick() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->getRewardBt);
    engine::Ref<UnlockRandomItem> self = this;
    ShopItemUnlock::ByVideo([self] {
        ShopPopup* shop = ShopPopup::Current();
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
