#pragma once
// The bonus (fight) level list: 20 levels three to a row. Levels up to the furthest one reached play;
// locked ones show the advertisement marker and do nothing.
#include "game/UI/ListLevel/LevelListScreen.h"

namespace game {

class ListLevelBonus : public LevelListScreen {
  public:
    static inline engine::Ref<ListLevelBonus> instance;

    void Awake() override;

    // As the puzzle list's, over the bonus levels; it closes the fight controls.
    void OnOpen(bool scrollToFirst, bool firstOpen);
    // The coin counter always comes back.
    void OnClose(bool CloseMainMenu) override;
    // Back to the game-mode screen.
    void OnClickBackToHome();

    template <class F>
    static void Describe(F& f) {
        LevelListScreen::Describe(f);
        f.Method("OnClickBackToHome", &ListLevelBonus::OnClickBackToHome);
    }

  protected:
    int TotalLevels() const override;
};

}  // namespace game
