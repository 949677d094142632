#pragma once
// A vertical list that keeps cells only for the entries in view: scrolling hands the cells that leave
// the view back to a pool and asks the data source for the entries that come in, which usually takes a
// pooled cell made from the same template (GetCellView) and fills it again.
//
// It sits on the object of a ScrollRect (vertical) whose content it sizes and fills. Positions are
// measured from the top of the content: entry i starts at paddingTop + the sizes and spacings of the
// entries before it; the scroll position is the distance from the content's top to the view's top.
//
// Cells are copies of their templates (objects of the scene, usually inactive, with a ListCell).
//
// With snapping on, a list that comes to rest (a drag let go slowly, a glide slowed below
// snapVelocityThreshold, a wheel step) eases over snapTweenTime seconds of real time to put the entry
// under the view's point snapWatchOffset on that point, as JumpToDataIndex(entry, snapWatchOffset,
// snapCellCenterOffset) would. The ends of the list are left as they are.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class ListCell;
class ListViewDataSource;
class ScrollRect;
class RectTransform;
struct LifeToken;

class RecyclingListView : public Component {
  public:
    void SetDataSource(ListViewDataSource* source);
    ListViewDataSource* dataSource() const;
    ScrollRect* scrollRect() const { return scrollRect_.get(); }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    float paddingTop() const { return paddingTop_; }
    float paddingBottom() const { return paddingBottom_; }

    // Asks the data source again for everything and shows the top of the list.
    void ReloadData();
    // Scrolls at once so that the point `cellOffset` (0 top, 1 bottom) of the entry lies on the point
    // `scrollerOffset` of the view: 0.5 and 0.5 centre the entry, 1 and 1 put its bottom on the view's
    // bottom. With useSpacing the entry counts the spacing next to it as its own. The position is kept
    // inside the list.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         bool useSpacing = true);
    // The scroll position JumpToDataIndex would go to.
    float JumpPosition(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
    // The entry at a distance from the content's top (the spacing after an entry counts as its own).
    int DataIndexAt(float position) const;
    bool snapping() const { return snapping_; }
    void SetSnapping(bool on) { snapping_ = on; }
    bool snapInProgress() const { return snap_.active; }
    // A pooled cell made from this template, or a new copy of it under the content.
    ListCell* GetCellView(const ListCell* cellTemplate);

    float scrollPosition() const;
    void SetScrollPosition(float position);
    // The largest scroll position.
    float scrollSize() const;
    float viewSize() const;
    float contentSize() const { return contentSize_; }
    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    float EntryStart(int dataIndex) const { return starts_.at(static_cast<size_t>(dataIndex)); }
    // The cells showing entries now, and the one for an entry (null when not in view).
    std::vector<ListCell*> activeCells() const;
    ListCell* CellAt(int dataIndex) const;
    // Cells copied from templates so far.
    int createdCells() const { return created_; }

    // Brings the cells in line with the scroll position.
    void RefreshVisible();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("spacing", &RecyclingListView::spacing_);
        f.Field("paddingTop", &RecyclingListView::paddingTop_);
        f.Field("paddingBottom", &RecyclingListView::paddingBottom_);
        f.Field("snapping", &RecyclingListView::snapping_);
        f.Field("snapVelocityThreshold", &RecyclingListView::snapVelocityThreshold_);
        f.Field("snapWatchOffset", &RecyclingListView::snapWatchOffset_);
        f.Field("snapCellCenterOffset", &RecyclingListView::snapCellCenterOffset_);
        f.Field("snapTweenTime", &RecyclingListView::snapTweenTime_);
    }

  private:
    RectTransform* content() const;
    void Place(ListCell* cell, int dataIndex);
    void Recycle(ListCell* cell);
    void UpdateSnap();
    void StartSnap();

    float spacing_ = 0;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    bool snapping_ = false;
    float snapVelocityThreshold_ = 200;  // canvas units per second
    float snapWatchOffset_ = 0.5f;
    float snapCellCenterOffset_ = 0.5f;
    float snapTweenTime_ = 0.2f;

    struct Snap {
        bool active = false;
        float from = 0, to = 0, elapsed = 0;
    };
    Snap snap_;
    bool settling_ = false;  // moved by the finger, a glide or the wheel since the last rest
    int wheelListener_ = 0;

    Ref<ScrollRect> scrollRect_;
    ListViewDataSource* source_ = nullptr;
    std::shared_ptr<LifeToken> sourceLife_;  // when the source is a component: null once it is gone
    bool sourceIsObject_ = false;

    std::vector<float> sizes_, starts_;
    float contentSize_ = 0;
    float lastViewSize_ = -1;
    std::vector<Ref<ListCell>> active_;
    std::vector<Ref<ListCell>> pool_;
    int created_ = 0;
    bool refreshing_ = false;
};

}  // namespace engine
