#pragma once
// One piece of the gacha wheel: its weight in the draw and the reward on its cell.
#include "engine/reflect/TypeRegistry.h"
#include "game/UI/Gacha/RewardGacha.h"

namespace game {

struct CasePiece {
    float chance = 100;
    engine::Ref<RewardGacha> rewardGacha;

    template <class F>
    static void Describe(F& f) {
        f.Field("chance", &CasePiece::chance);
        f.Field("rewardGacha", &CasePiece::rewardGacha);
    }
};

}  // namespace game
