#pragma once
// What the two level lists share: the screen is the data source of its recycling list view, with one
// row entry per three levels and the cross-promotion footer last, every entry 350 high; opening jumps
// to the row of a level, or to the end of the list when that row is among the last few.
#include <functional>

#include "engine/reflect/TypeRegistry.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/ListViewDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/UI/ListLevel/CrossAdsCellView.h"
#include "game/UI/ListLevel/LevelRowCellView.h"
#include "game/UI/ListLevel/ListLevelData.h"

namespace game {

class UIController;

class LevelListScreen : public engine::Component, public engine::ListViewDataSource {
  public:
    static constexpr float kCellSize = 350;

    engine::Ref<engine::SceneObject> container;  // the screen's root
    engine::Ref<engine::RecyclingListView> scroller;
    engine::Ref<LevelRowCellView> rowCellViewTemplate;
    engine::Ref<CrossAdsCellView> footerCellViewTemplate;
    int numberOfCellsPerRow = 3;
    engine::Ref<UnlockRandomItem> _unlockRandomItem;
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;
    ListEntries _data;

    void LoadData();
    void OnBeginDrag();
    // Row index of a level number.
    int RowOf(int level) const { return (level - 1) / CellsPerRow(); }
    // At least one, whatever the template says.
    int CellsPerRow() const { return numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1; }

    int GetNumberOfCells(engine::RecyclingListView& list) override;
    float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &LevelListScreen::container);
        f.Field("scroller", &LevelListScreen::scroller);
        f.Field("rowCellViewTemplate", &LevelListScreen::rowCellViewTemplate);
        f.Field("footerCellViewTemplate", &LevelListScreen::footerCellViewTemplate);
        f.Field("numberOfCellsPerRow", &LevelListScreen::numberOfCellsPerRow);
        f.Field("_unlockRandomItem", &LevelListScreen::_unlockRandomItem);
        f.Field("nativeAd", &LevelListScreen::nativeAd);
    }

    virtual void OnClose(bool CloseMainMenu) = 0;

  protected:
    virtual int TotalLevels() const = 0;
    // The back button: behind the fade, an interstitial past level 3, this list closed, the screen
    // `openNext` opens, and the menu music.
    void LeaveWithFade(std::function<void(UIController&)> openNext);
    // First use: the data source, the entries and the native ad's revenue.
    void EnsureLoaded();
    // Opening: active at the origin, the list rebuilt from the progress of now and brought to `level`'s
    // row (centred), or to the end when that row is among the last four; scrollToFirst: the first row.
    void Show(bool scrollToFirst, int level);
    virtual void OnFirstLoad() {}

  private:
    bool loaded_ = false;
};

}  // namespace game
