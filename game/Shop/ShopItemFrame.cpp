/*
 * Draws the common look of a catalogue entry from the state its caller passes in, finds the shop
 * the entry belongs to and plays the tap sound.
 */
#include "game/Shop/ShopItemFrame.h"

#include "engine/scene/SceneObject.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& marker, bool on) {
    if (marker) marker->SetActive(on);
}

}  // namespace

void ShopItemFrame::ShowState(bool equipped, bool unlocked, ShopItemUnlockType unlockType) {
    // All markers go off first, so an entry drawn again after its unlock does not keep the old
    // one.
    Show(_adsIcon, false);
    Show(_tickIcon, false);
    Show(_gachaIcon, false);
    Show(_specialIcon, false);
    // Equipped wins over unlocked: an equipped item shows the use frame and the tick even if the
    // caller passes it as locked.
    const engine::SpritePtr& frame = equipped ? _spriteUse : unlocked ? _spriteActive : _spriteLock;
    if (_image) _image->SetSprite(frame);
    if (equipped) {
        Show(_tickIcon, true);
    } else if (!unlocked) {
        Show(_adsIcon, unlockType == ShopItemUnlockType::Video);
        Show(_gachaIcon, unlockType == ShopItemUnlockType::Gacha);
        Show(_specialIcon, unlockType == ShopItemUnlockType::SpecialBonus);
    }
}

ShopPopup* ShopItemFrame::Shop() const {
    if (ShopPopup* above = gameObject()->GetComponentInParent<ShopPopup>()) return above;
    return ShopPopup::Current();
}

void ShopItemFrame::PlayChoiceSound() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->ChoseItemOnShop);
}

}  // namespace game
