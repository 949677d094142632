#pragma once
// Root of a fight level (bonus, boss or endless). The fight itself (fighters, bots, slow motion) is
// still to come; this holds the result the game controller records.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class LevelBonus : public engine::Component {
  public:
    bool isLevelBossBonus = false;

    bool IsWin() const { return isWin_; }
    void SetIsWin(bool value) { isWin_ = value; }
    bool IsLose() const { return isLose_; }
    void SetIsLose(bool value) { isLose_ = value; }

    template <class F>
    static void Describe(F& f) {
        f.Field("isLevelBossBonus", &LevelBonus::isLevelBossBonus);
    }

  private:
    bool isWin_ = false;
    bool isLose_ = false;
};

}  // namespace game
