#pragma once
// The daily reward calendar, a popup over the home screen. For now it opens and closes, and its check
// for a due reward finds none; the calendar and its prizes come with the daily reward.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class DailyReward : public engine::Component {
  public:
    // Asked by the home screen when it opens (false) and on every frame while it is up (true).
    void CheckRewards(bool isRunOnUpdate);
    void OnOpen();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Method("OnClose", &DailyReward::OnClose);
    }
};

}  // namespace game
