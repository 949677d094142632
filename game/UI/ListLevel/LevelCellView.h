#pragma once
// One level of a row in the puzzle level list: its number, a background and marker for passed, playable
// (the level to play now) and locked levels, and the button that plays it. A recycled cell is filled
// again by SetData, which resets every marker before choosing the look.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/UI/ListLevel/ListLevelData.h"

namespace game {

class LevelCellView : public engine::Component {
  public:
    enum class Look { Hidden, Passed, PlayNow, OpenedByAds, Locked };

    int ID = 0;  // level number, 1-based
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Text> itemLevelIdText;
    engine::Ref<engine::UiImage> bgImage;
    engine::SpritePtr bgImagePass, bgImageNotPass, bgImageProcessing;
    engine::Ref<engine::SceneObject> playObj;
    engine::Ref<engine::SceneObject> adsObj;
    engine::Ref<engine::SceneObject> UnlockLevel;
    engine::Ref<engine::Transform> itemWinParent;
    engine::Ref<engine::SceneObject> currentItemWin;
    engine::Ref<engine::Button> button;

    // The look of level n of `total` when `reached` is the furthest level: passed below it, to play at
    // it, opened or locked above it. finalLooksPassed: the last level, once reached, looks passed.
    static Look LookOf(int n, int total, int reached, bool openedByAds, bool finalLooksPassed);

    virtual void SetData(const Data* entry, int n);
    virtual void OnLevelButtonClick();
    Look look() const { return look_; }

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &LevelCellView::container);
        f.Field("itemLevelIdText", &LevelCellView::itemLevelIdText);
        f.Field("bgImage", &LevelCellView::bgImage);
        f.Field("bgImagePass", &LevelCellView::bgImagePass);
        f.Field("bgImageNotPass", &LevelCellView::bgImageNotPass);
        f.Field("bgImageProcessing", &LevelCellView::bgImageProcessing);
        f.Field("playObj", &LevelCellView::playObj);
        f.Field("adsObj", &LevelCellView::adsObj);
        f.Field("UnlockLevel", &LevelCellView::UnlockLevel);
        f.Field("itemWinParent", &LevelCellView::itemWinParent);
        f.Field("currentItemWin", &LevelCellView::currentItemWin);
        f.Field("button", &LevelCellView::button);
    }

  protected:
    void Show(int n, Look look);

  private:
    Look look_ = Look::Hidden;
};

}  // namespace game
