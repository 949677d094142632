#pragma once
// The puzzle level list. For now the screen opens over a cleared level, closes, and leads back home; the
// scrolling grid of levels comes with the list.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ListLevelNew : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> container;  // the screen's root

    // scrollToFirst: start at the first row (after the last level was won); firstOpen: at the furthest
    // level reached. Virtual so that tests can see how the list was asked to open.
    virtual void OnOpen(bool scrollToFirst, bool firstOpen);
    // CloseMainMenu: the coin counter comes back (leaving for the home screen, not for a level).
    void OnClose(bool CloseMainMenu);
    void OnClickBackToHome();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &ListLevelNew::container);
        f.Method("OnClickBackToHome", &ListLevelNew::OnClickBackToHome);
    }
};

}  // namespace game
