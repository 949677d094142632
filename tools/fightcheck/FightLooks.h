#pragma once
// Pictures of the screens that only a lost fight reaches, for a person to judge: a bonus level given up
// from the fight screen, and an endless run that ends after a few kills; and the weapon shop.
#include <string>

namespace fightcheck {

class FightLooks {
  public:
    // Writes DIR/weapon-shop.png, DIR/giveup-result.png, DIR/endless-mid.png and DIR/endless-result.png;
    // false when a fight did not load.
    static bool Write(const std::string& dir);
};

}  // namespace fightcheck
