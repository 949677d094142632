/*
 * Keeps the owned weapons and the equipped one in step with the saved settings, and shows or hides
 * the weapon screen. InitDataSpecial loads both and must run before ChangeWeapon, which would
 * otherwise save a list lacking the stored weapons; each of them then redraws the entries. OnOpen
 * and OnClose mirror each other in the coin counter, GameReady and, outside the normal game mode,
 * the bot's pause.
 */
#include "game/Shop/ShopGameSpecial.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Event/EventDispacher.h"
#include "game/Event/EventName.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/Shop/ShopWeaponItem.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

ShopWeaponItem* EntryOf(const std::vector<engine::Ref<ShopWeaponItem>>& entries, WeaponType type) {
    for (auto& entry : entries)
        if (entry && entry->Data.Type == type) return entry.get();
    return nullptr;
}

bool Fighting() {
    UIController* ui = UIController::instance.get();
    return ui && ui->game_Mode != UIController::GAME_MODE::NORMAL;
}

}  // namespace

void ShopGameSpecial::InitDataSpecial() {
    CurrentWeapon = EntryOf(shopWeaponItem, SectionSettings::CurrentWeaponActive());
    ListWeaponActives = SectionSettings::GetListWeaponActives();
    // The first entry's weapon must be in the list: when the stored one lacks it, as an empty list
    // does, it goes to the front and the list is saved; otherwise nothing is written.
    if (!shopWeaponItem.empty() && shopWeaponItem.front()) {
        const WeaponType first = shopWeaponItem.front()->Data.Type;
        if (std::find(ListWeaponActives.begin(), ListWeaponActives.end(), first) == ListWeaponActives.end()) {
            ListWeaponActives.insert(ListWeaponActives.begin(), first);
            SectionSettings::SetListWeaponActives(ListWeaponActives);
        }
    }
    RefreshEntries();
}

// Equipping also unlocks: a type not yet in the list is added and saved, so call this only once
// the weapon has been granted.
void ShopGameSpecial::ChangeWeapon(WeaponType type) {
    if (std::find(ListWeaponActives.begin(), ListWeaponActives.end(), type) == ListWeaponActives.end()) {
        ListWeaponActives.push_back(type);
        SectionSettings::SetListWeaponActives(ListWeaponActives);
    }
    CurrentWeapon = EntryOf(shopWeaponItem, type);
    if (!CurrentWeapon) engine::Log::Warning("ShopGameSpecial: no weapon entry for the picked weapon");
    SectionSettings::SetCurrentWeaponActive(type);
    RefreshEntries();
    // Raised last, so that a listener reading the settings or CurrentWeapon finds the new weapon.
    EventDispacher<>::Dispatch(EventName::On_Weapon_Changed);
}

std::string ShopGameSpecial::CurrentWeaponTemplatePath() const {
    return CurrentWeapon ? CurrentWeapon->Data.WeaponTemplatePath : std::string();
}

void ShopGameSpecial::RefreshEntries() {
    for (auto& entry : shopWeaponItem)
        if (entry) entry->UpdateUI();
}

// The time scale goes to 1 for pausing and resuming alike; only the bot's isOpenUi tells the two
// apart.
void ShopGameSpecial::PauseNewestBot(bool paused) {
    LevelBonus::SetTimeScale(1);
    GameController* game = GameController::instance.get();
    if (game && game->CurrentLevelBonus && game->CurrentLevelBonus->AI)
        game->CurrentLevelBonus->AI->isOpenUi = paused;
}

bool ShopGameSpecial::IsOpen() const {
    return gameObject()->activeInHierarchy();
}

void ShopGameSpecial::OnOpen() {
    if (Fighting()) PauseNewestBot(true);
    gameObject()->SetActive(true);
    // The fade starts from the group's present alpha, which OnClose leaves at 0, and has the group
    // as its target so that OnClose can find and stop it.
    if (engine::CanvasGroup* group = container.get())
        engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                           0.5f)
            .SetTarget(group);
    UIController* ui = UIController::instance.get();
    if (ui) ui->ShowCoinCounter(false);
    if (ui && ui->gameSpecial) ui->gameSpecial->GameReady = false;
}

void ShopGameSpecial::OnClose() {
    if (Fighting()) PauseNewestBot(false);
    if (container) {
        // Stopped before the alpha is cleared, or a running fade would raise it again: closing 0.2
        // s after opening leaves 0.3 s of the fade to go.
        engine::Tweens::KillTarget(container.get());
        container->SetAlpha(0);
    }
    UIController* ui = UIController::instance.get();
    if (ui) ui->ShowCoinCounter(true);
    if (ui && ui->gameSpecial) ui->gameSpecial->GameReady = true;
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ShopGameSpecial)

}  // namespace game
