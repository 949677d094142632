/*
 * Offers one locked video item in a popup. CanOpen must run first, as it draws the candidates that
 * OnOpen narrows down and shows. OnGetIt then unlocks the item through a video and closes the
 * popup, while OnLoseIt only closes it. The candidate references carry the choice from one step to
 * the next, so the icon and the grant must test them in the same order.
 */
#include "game/Shop/ShopUnlockItem.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/TaskUtil.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopPopup.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/Sound/SoundManager.h"

namespace game {
namespace {

// The list must not be empty. The size is passed as the upper bound, which Range has to exclude:
// three candidates give index 0, 1 or 2.
template <class Type>
Type Draw(const std::vector<Type>& candidates) {
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

SoundManager* Sound() {
    return SoundManager::instance.get();
}

}  // namespace

void ShopUnlockItem::Awake() {
    if (nativeAd) AdsManager::RouteNativeAdRevenue(*nativeAd);
}

bool ShopUnlockItem::CanOpen() {
    ShopPopup* shop = ShopPopup::Current();
    if (!shop || (shop->LinesComplete() && shop->HatsComplete() && shop->SkinsComplete())) return false;
    // Cleared first, so a family with nothing left to offer does not keep its candidate from an
    // earlier draw.
    _currentLineItem.Reset();
    _currentSkinItem.Reset();
    _currentHatItem.Reset();
    if (auto lines = shop->LockedLines(ShopItemUnlockType::Video); !lines.empty())
        _currentLineItem = shop->FindLine(Draw(lines));
    if (auto hats = shop->LockedHats(ShopItemUnlockType::Video); !hats.empty())
        _currentHatItem = shop->FindHat(Draw(hats));
    if (auto skins = shop->LockedSkins(ShopItemUnlockType::Video); !skins.empty())
        _currentSkinItem = shop->FindSkin(Draw(skins));
    // Can be false although the catalogue is incomplete, when the items still locked are unlocked
    // by other ways than a video.
    return _currentLineItem || _currentHatItem || _currentSkinItem;
}

void ShopUnlockItem::OnOpen() {
    gameObject()->SetActive(true);
    if (_container) {
        engine::CanvasGroup* group = _container.get();
        engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                           kOpenFade)
            .SetTarget(group);
    }
    if (SoundManager* sound = Sound()) sound->PlayAudioClip(sound->ShowGetItRewrad);
    if (_BtLoseIt) {
        // Shrunk to nothing on each opening, as the last one left it at full size. It starts to
        // grow after 3 s and is full size at 3.5 s.
        _BtLoseIt->transform()->SetLocalScale({0, 0, 0});
        engine::Ref<engine::SceneObject> decline = _BtLoseIt;
        TaskUtil::Delay(
            this,
            [decline] {
                if (decline) engine::Tweens::Scale(decline->transform(), 1.f, kDeclineGrow);
            },
            kDeclineDelay);
    }
    // Lines and hats take turns; the skin is offered only when it is the one candidate left.
    if (_currentLineItem && _currentHatItem && _currentSkinItem) {
        // With all three present, a draw of 0 drops the hat and leaves the line to be shown; a
        // draw of 1 drops the line and leaves the hat. With fewer candidates none is dropped, and
        // the order below decides: hat, line, skin.
        if (engine::Random::Range(0, 2) == 0)
            _currentHatItem.Reset();
        else
            _currentLineItem.Reset();
    }
    std::string icon;
    if (_currentHatItem)
        icon = _currentHatItem->Data.IconUnlockPath;
    else if (_currentLineItem)
        icon = _currentLineItem->Data.IconUnlockPath;
    else if (_currentSkinItem)
        icon = _currentSkinItem->Data.IconUnlockPath;
    if (_icon && !icon.empty()) _icon->SetSprite(engine::Sprite::Load(icon));
    if (nativeAd) nativeAd->Fetch();
}

void ShopUnlockItem::OnGetIt() {
    if (SoundManager* sound = Sound()) sound->PlayAudioClip(sound->shopunlockPopup);
    engine::Ref<ShopUnlockItem> self = this;
    ShopItemUnlock::ByVideo([self] {
        // Looked up when the callback runs, since the shop may have gone while the video played.
        // Without a shop nothing is granted, but the popup still closes.
        ShopPopup* shop = ShopPopup::Current();
        if (!self) return;
        if (shop) {
            if (self->_currentHatItem)
                shop->ChangeHat(self->_currentHatItem->Data.Type);
            else if (self->_currentLineItem)
                shop->ChangeLine(self->_currentLineItem->Data.Type);
            else if (self->_currentSkinItem)
                shop->ChangeSkin(self->_currentSkinItem->Data.Type);
        }
        // Comes after the grant, so the item just unlocked is no longer among those drawn.
        if (self->_unlockRandomItem) self->_unlockRandomItem->TryGetRandomItem();
        self->OnClose();
    });
}

void ShopUnlockItem::OnLoseIt() {
    OnClose();
}

void ShopUnlockItem::OnClose() {
    // Back to 0 so that the next OnOpen fades in from nothing.
    if (_container) _container->SetAlpha(0);
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ShopUnlockItem)

}  // namespace game
