#pragma once
// The puzzle level list: 170 levels three to a row. Passed levels replay, the furthest one plays, and a
// locked one opens at once for a watched rewarded advertisement; levels opened so are remembered.
#include <vector>

#include "game/UI/ListLevel/LevelListScreen.h"

namespace game {

class ListLevelNew : public LevelListScreen {
  public:
    static inline engine::Ref<ListLevelNew> instance;

    // Level numbers opened by a rewarded advertisement; read when the screen is first used.
    std::vector<int> ListLevelUnlockByAds;

    void Awake() override;

    // scrollToFirst: start at the first row (after the last level was won); firstOpen: at the furthest
    // level reached. Virtual so that tests can see how the list was asked to open.
    virtual void OnOpen(bool scrollToFirst, bool firstOpen);
    // CloseMainMenu: the coin counter comes back (leaving for the home screen, not for a level).
    void OnClose(bool CloseMainMenu) override;
    void OnClickBackToHome();

    template <class F>
    static void Describe(F& f) {
        LevelListScreen::Describe(f);
        f.Method("OnClickBackToHome", &ListLevelNew::OnClickBackToHome);
    }

  protected:
    int TotalLevels() const override;
    void OnFirstLoad() override;
};

}  // namespace game
