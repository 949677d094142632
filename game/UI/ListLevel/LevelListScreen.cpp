/*
 * Builds the entries of a level list, serves them to the recycling view and handles opening and
 * leaving. Show runs the one-time setup if needed, reloads the view and jumps to a row; the view
 * calls back for the count, sizes and cells, picked from `_data` by index. Derived screens supply
 * the level total and the closing.
 */
#include "game/UI/ListLevel/LevelListScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/Services/Bridge.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void LevelListScreen::Start() {
    EnsureLoaded();
}

void LevelListScreen::EnsureLoaded() {
    // Start and Show both come here; whichever is first does the setup, so the drag listener is
    // added once.
    if (loaded_) return;
    loaded_ = true;
    if (scroller) {
        // Must precede LoadData, whose reload makes the view ask its data source for cells.
        scroller->SetDataSource(this);
        if (engine::ScrollRect* scroll = scroller->scrollRect()) {
            engine::Ref<LevelListScreen> self = this;
            scroll->onBeginDrag.AddListener([self] {
                if (self) self->OnBeginDrag();
            });
        }
    }
    OnFirstLoad();
    LoadData();
    if (nativeAd) AdsManager::RouteNativeAdRevenue(*nativeAd);
}

void LevelListScreen::LoadData() {
    _data.clear();
    // Rounds up: 10 levels at 3 per row give (10 + 2) / 3 = 4 rows. With no levels only the footer
    // remains.
    const int rows = (TotalLevels() + CellsPerRow() - 1) / CellsPerRow();
    for (int row = 1; row <= rows; ++row) _data.push_back(std::make_unique<RowData>(row));
    _data.push_back(std::make_unique<FooterData>());
    if (scroller) scroller->ReloadData();
}

void LevelListScreen::Show(bool scrollToFirst, int level) {
    if (container) {
        container->SetActive(true);
        container->transform()->SetLocalPosition({0, 0, 0});
    }
    EnsureLoaded();
    if (!scroller) return;
    // The entries stay as they are; the cells are filled again and so pick up the current
    // progress.
    scroller->ReloadData();
    // With 30 levels in rows of 3 the last row is 9: level 19 is in row 6, 9 - 6 = 3, so the list
    // goes to its end; level 18, in row 5, is centred.
    const int lastRow = RowOf(TotalLevels());
    if (scrollToFirst)
        scroller->JumpToDataIndex(0, 0.5f, 0.5f, true);
    else if (lastRow - RowOf(level) <= 3)
        scroller->JumpToDataIndex(lastRow, 1, 1, true);
    else
        scroller->JumpToDataIndex(RowOf(level), 0.5f, 0.5f, true);
    if (_unlockRandomItem) _unlockRandomItem->TryGetRandomItem();
    if (nativeAd) nativeAd->Fetch();
}

void LevelListScreen::OnBeginDrag() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayNextPageLevel();
}

int LevelListScreen::GetNumberOfCells(engine::RecyclingListView&) {
    return static_cast<int>(_data.size());
}

float LevelListScreen::GetCellViewSize(engine::RecyclingListView&, int) {
    return kCellSize;
}

engine::ListCell* LevelListScreen::GetCellView(engine::RecyclingListView& list, int dataIndex,
                                               int cellIndex) {
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= _data.size()) return nullptr;
    // The entry's type picks the template, and whatever is not a row gets the footer. The casts
    // are unchecked and rely on the view returning a cell made from the template it was given.
    if (dynamic_cast<const RowData*>(_data[static_cast<size_t>(cellIndex)].get())) {
        auto* row = static_cast<LevelRowCellView*>(list.GetCellView(rowCellViewTemplate.get()));
        if (!row) return nullptr;
        // The object's name counts from 0: index 2 is "Cell 6 to 8", though its levels are 7 to 9.
        const int first = cellIndex * CellsPerRow();
        row->gameObject()->SetName("Cell " + std::to_string(first) + " to " +
                                   std::to_string(first + CellsPerRow() - 1));
        row->SetData(_data, dataIndex);
        return row;
    }
    auto* footer = static_cast<CrossAdsCellView*>(list.GetCellView(footerCellViewTemplate.get()));
    if (!footer) return nullptr;
    footer->gameObject()->SetName("[Cross Ads]");
    footer->SetData(_data, dataIndex);
    return footer;
}

void LevelListScreen::LeaveWithFade(std::function<void(UIController&)> openNext) {
    UIController* ui = UIController::instance.get();
    // Without a UIController nothing happens and the list stays open.
    if (!ui) return;
    engine::Ref<LevelListScreen> self = this;
    ui->StartFadeScreen([self, openNext = std::move(openNext)] {
        if (!self) return;
        // The puzzle level number decides, on both lists.
        if (GameController::instance && GameController::instance->currentLevelID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
        // This list closes before openNext runs, so the next screen opens over a closed list.
        self->OnClose(true);
        if (UIController* ui = UIController::instance.get()) openNext(*ui);
        if (SoundManager* sound = SoundManager::instance.get())
            sound->PlayBackgroundSound(sound->listMusicMainMenu);
    });
}

}  // namespace game
