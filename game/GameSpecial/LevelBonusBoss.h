#pragma once
// A boss fight tied to one bonus level number, listed in the game scene.
#include <string>

namespace game {

struct LevelBonusBoss {
    bool isPass = false;  // a passed boss is never offered again
    int position = 0;     // the bonus level number the boss stands at
    std::string resourcesPath = "LevelsBonusBoss/LevelBonusBoss_";

    template <class F>
    static void Describe(F& f) {
        f.Field("isPass", &LevelBonusBoss::isPass);
        f.Field("position", &LevelBonusBoss::position);
        f.Field("resourcesPath", &LevelBonusBoss::resourcesPath);
    }
};

}  // namespace game
