// The fight screen's three boosters. Each has two looks: the coin look (the next use costs 200 coins) and
// the ad look (the next use plays a rewarded advertisement); none does anything once the fight is decided.
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickMan.h"
#include "game/Services/Bridge.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

int Coins() {
    return SectionSettings::NumberOfCoin();
}

void Pay(int price) {
    if (GameController* game = GameController::instance.get()) game->OnCoinChanged(-price, false);
}

// Every fighter of the fight now loaded (the list is copied: a booster may not change it, but a reward
// arriving later must not walk a list a death is editing).
template <class F>
void ForEachFighter(F&& f) {
    GameController* game = GameController::instance.get();
    LevelBonus* fight = game ? game->CurrentLevelBonus.get() : nullptr;
    if (!fight) return;
    const auto fighters = fight->sticMans;
    for (auto& fighter : fighters)
        if (fighter) f(*fighter);
}

void Rewarded(std::function<void()> reward) {
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowRewardedAd(std::move(reward));
}

void HealPlayers() {
    ForEachFighter([](StickMan& s) {
        if (!s.isBot) s.ClickBuyHealth(GameSpecial::HealAmount);
    });
}

void BoostDamage() {
    ForEachFighter([](StickMan& s) { s.ClickBuyDamage(GameSpecial::DamageBoost); });
}

}  // namespace

void GameSpecial::OnClickBuyHealth() {
    if (Decided()) return;
    if (firstClickBoosterHealth) {
        if (Coins() >= BoosterPrice) {
            Pay(BoosterPrice);
            HealPlayers();
        } else {
            firstClickBoosterHealth = false;
            SetFace(BoosterHealthReward.get(), false);
        }
        return;
    }
    if (Coins() > BoosterPrice) {
        firstClickBoosterHealth = true;
        SetFace(BoosterHealthReward.get(), true);
    }
    Rewarded([] {
        if (!Decided()) HealPlayers();
    });
}

void GameSpecial::OnClickIncreaseDamageReward() {
    if (Decided()) return;
    engine::Ref<GameSpecial> self = this;
    if (firstClickBoosterWeapon) {
        if (Coins() >= BoosterPrice) {
            Pay(BoosterPrice);
            RandomChooseClickRewardBoosterWeapon();
        } else {
            firstClickBoosterWeapon = false;
            SetFace(BoosterWeaponReward.get(), false);
        }
        return;
    }
    if (Coins() > BoosterPrice) {
        firstClickBoosterWeapon = true;
        SetFace(BoosterWeaponReward.get(), true);
    }
    Rewarded([self] {
        if (self && !Decided()) self->RandomChooseClickRewardBoosterWeapon();
    });
}

void GameSpecial::OnClickIncreaseDamageCoins() {
    if (Decided()) return;
    if (!firstClickBoosterDamge) {
        if (Coins() >= BoosterPrice) {
            Pay(BoosterPrice);
            BoostDamage();
        } else {
            firstClickBoosterDamge = true;
            SetFace(BoosterdamgeReward.get(), false);
        }
        return;
    }
    if (Coins() > BoosterPrice) {
        firstClickBoosterDamge = false;
        SetFace(BoosterdamgeReward.get(), true);
        return;
    }
    Rewarded([] {
        if (!Decided()) BoostDamage();
    });
}

void GameSpecial::RandomChooseClickRewardBoosterWeapon() {
    ForEachFighter([](StickMan& s) {
        if (s.isBot || s.WeaponRandom.empty()) return;
        for (auto& weapon : s.WeaponRandom)
            if (weapon && weapon->activeSelf()) {
                weapon->SetActive(false);
                break;
            }
        auto& pick = s.WeaponRandom[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(s.WeaponRandom.size())))];
        if (pick) pick->SetActive(true);
    });
}

}  // namespace game
