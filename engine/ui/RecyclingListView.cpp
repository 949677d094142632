/*
 * Keeps a window of cells over a long vertical list. ReloadData asks the data source for each size
 * and builds starts_ and sizes_, two parallel tables from which the other methods work out
 * positions. RefreshVisible compares them with the scroll position, pools the cells that left and
 * fetches the missing ones; it runs after content moves, view height changes and reloads. Snapping
 * is a small state machine stepped in LateUpdate: settling_ waits for rest, then snap_ drives the
 * scroll position to its target.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListViewDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
// An Object brings a life token, so dataSource() can turn null once it is destroyed. Any other
// source is held as a bare pointer and must outlive its use here or be replaced first.
void RecyclingListView::SetDataSource(ListViewDataSource* source) {
    source_ = source;
    auto* object = dynamic_cast<Object*>(source);
    sourceIsObject_ = object != nullptr;
    sourceLife_ = object ? object->Life() : nullptr;
}

ListViewDataSource* RecyclingListView::dataSource() const {
    if (sourceIsObject_ && !(sourceLife_ && sourceLife_->alive)) return nullptr;
    return source_;
}

RectTransform* RecyclingListView::content() const {
    return scrollRect_ ? scrollRect_->content() : nullptr;
}

void RecyclingListView::Awake() {
    scrollRect_ = gameObject()->GetComponent<ScrollRect>();
    if (!scrollRect_) {
        Log::Error("RecyclingListView on '" + name() + "' needs a ScrollRect on the same object");
        return;
    }
    scrollRect_->SetVertical(true);
    scrollRect_->SetHorizontal(false);
    // Both callbacks capture this, so OnDestroy has to take them off a ScrollRect that may live
    // on.
    scrollRect_->SetContentObserver([this] { RefreshVisible(); });
    wheelListener_ = scrollRect_->onScroll.AddListener([this] {
        snap_.active = false;
        settling_ = true;
    });
}

void RecyclingListView::OnDestroy() {
    if (!scrollRect_) return;
    scrollRect_->SetContentObserver({});
    scrollRect_->onScroll.RemoveListener(wheelListener_);
}

void RecyclingListView::LateUpdate() {
    // lastViewSize_ is stored by RefreshVisible, so a resized viewport is noticed here even though
    // the content never moved.
    if (viewSize() != lastViewSize_) RefreshVisible();
    if (snapping_ && scrollRect_) UpdateSnap();
}

void RecyclingListView::UpdateSnap() {
    ScrollRect& scroll = *scrollRect_;
    if (scroll.dragging()) {
        snap_.active = false;
        settling_ = true;
        return;
    }
    if (snap_.active) {
        snap_.elapsed += Time::unscaledDeltaTime();
        // A tween time of zero finishes in a single step. The cubic ease-out starts fast: at t =
        // 0.5, eased is 1 - 0.125 = 0.875, so a snap from 100 to 200 is already at 187.5.
        float t = snapTweenTime_ > 0 ? std::min(1.f, snap_.elapsed / snapTweenTime_) : 1.f;
        float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        SetScrollPosition(snap_.from + (snap_.to - snap_.from) * eased);
        if (t >= 1) snap_.active = false;
        return;
    }
    if (!settling_) return;
    float position = scrollPosition();
    // Springing back from past an end is the scroll view's own; snap once it is inside.
    if (position < 0 || position > scrollSize()) return;
    if (std::fabs(scroll.velocity().y) >= snapVelocityThreshold_) return;
    // Cleared before StartSnap, which may decide not to move; otherwise the attempt would repeat
    // every frame at rest.
    settling_ = false;
    StartSnap();
}

void RecyclingListView::StartSnap() {
    float position = scrollPosition();
    if (sizes_.empty() || position <= 0 || position >= scrollSize()) return;
    int index = DataIndexAt(position + snapWatchOffset_ * viewSize());
    float target = JumpPosition(index, snapWatchOffset_, snapCellCenterOffset_, true);
    scrollRect_->StopMovement();
    if (std::fabs(target - position) < 0.5f) return;
    snap_ = {true, position, target, 0};
}

// Finds the last entry starting at or before the position. With starts 10 and 115, position 112
// gives 0, 115 gives 1, and 3, inside the top padding, is raised to 0. An empty list gives -1.
int RecyclingListView::DataIndexAt(float position) const {
    if (starts_.empty()) return -1;
    auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max(0, static_cast<int>(after - starts_.begin()) - 1);
}

float RecyclingListView::viewSize() const {
    RectTransform* view = scrollRect_ ? scrollRect_->viewport() : nullptr;
    return view ? view->rect().height : 0.f;
}

float RecyclingListView::scrollSize() const {
    return std::max(0.f, contentSize_ - viewSize());
}

float RecyclingListView::scrollPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition().y : 0.f;
}

void RecyclingListView::SetScrollPosition(float position) {
    RectTransform* c = content();
    if (!c) return;
    position = std::clamp(position, 0.f, scrollSize());
    scrollRect_->StopMovement();
    Vec2 current = c->anchoredPosition();
    if (current.y != position) scrollRect_->SetContentPosition({current.x, position});
    // Needed even when the position is unchanged, as after ReloadData, because then no content
    // observer has run. After a real move this second pass finds the cells already in place.
    RefreshVisible();
}

void RecyclingListView::ReloadData() {
    // Everything goes back to the pool first, so the refill at the end can reuse these cells.
    for (auto& cell : active_)
        if (cell) Recycle(cell.get());
    active_.clear();
    sizes_.clear();
    starts_.clear();
    ListViewDataSource* source = dataSource();
    int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    float cursor = paddingTop_;
    // With paddingTop 10, spacing 5 and sizes 100, 50, 100, the starts are 10, 115 and 170 and the
    // cursor ends at 270. Negative sizes count as 0; with a spacing that isn't negative the starts
    // stay sorted, as the binary searches require.
    for (int i = 0; i < count; ++i) {
        float size = std::max(0.f, source->GetCellViewSize(*this, i));
        if (i > 0) cursor += spacing_;
        starts_.push_back(cursor);
        sizes_.push_back(size);
        cursor += size;
    }
    contentSize_ = cursor + paddingBottom_;
    snap_.active = false;
    settling_ = false;
    if (RectTransform* c = content()) {
        // With pivot and anchors at the top, the content's anchored y equals the distance
        // scrolled, which scrollPosition() relies on.
        c->SetPivot({0.5f, 1});
        c->SetPlacement({0, 1}, {1, 1}, {c->anchoredPosition().x, 0}, {0, contentSize_});
    }
    SetScrollPosition(0);
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                        bool useSpacing) {
    if (sizes_.empty()) return;
    snap_.active = false;
    settling_ = false;
    SetScrollPosition(JumpPosition(dataIndex, scrollerOffset, cellOffset, useSpacing));
}

float RecyclingListView::JumpPosition(int dataIndex, float scrollerOffset, float cellOffset,
                                      bool useSpacing) const {
    if (sizes_.empty()) return 0;
    size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1));
    float start = starts_[i], size = sizes_[i];
    // Widens the entry by the gaps beside it; the first has none above and the last none below.
    // For starts 10, 115, 170 and spacing 5, entry 1 of size 50 becomes start 110, size 60.
    // Centred in a view of 100 that gives 110 + 30 - 50 = 90.
    if (useSpacing) {
        if (i > 0) {
            start -= spacing_;
            size += spacing_;
        }
        if (i + 1 < sizes_.size()) size += spacing_;
    }
    return std::clamp(start + cellOffset * size - scrollerOffset * viewSize(), 0.f, scrollSize());
}

// Meant to be called from the data source's own GetCellView. A pooled cell leaves the pool here
// and is tracked again only once RefreshVisible puts the returned cell in active_. Null means no
// template, no content or a copy without a ListCell.
ListCell* RecyclingListView::GetCellView(const ListCell* cellTemplate) {
    if (!cellTemplate) return nullptr;
    const SceneObject* original = cellTemplate->gameObject();
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        ListCell* cell = it->get();
        if (cell && cell->template_.get() == original) {
            pool_.erase(it);
            return cell;
        }
    }
    RectTransform* parent = content();
    if (!parent) return nullptr;
    SceneObject* copy = Templates::Instantiate(original, parent->transform());
    ListCell* cell = copy ? copy->GetComponent<ListCell>() : nullptr;
    if (!cell) {
        Log::Error("RecyclingListView on '" + name() + "': the copy of '" + original->name() +
                   "' has no ListCell");
        return nullptr;
    }
    cell->template_ = const_cast<SceneObject*>(original);
    ++created_;
    return cell;
}

ListCell* RecyclingListView::CellAt(int dataIndex) const {
    for (const auto& cell : active_)
        if (cell && cell->dataIndex_ == dataIndex) return cell.get();
    return nullptr;
}

// The order is that in which cells came into view, not the order of entries.
std::vector<ListCell*> RecyclingListView::activeCells() const {
    std::vector<ListCell*> out;
    for (const auto& cell : active_)
        if (cell) out.push_back(cell.get());
    return out;
}

void RecyclingListView::Place(ListCell* cell, int dataIndex) {
    RectTransform* c = content();
    SceneObject* o = cell->gameObject();
    if (o->transform()->parent() != c->transform()) o->transform()->SetParent(c->transform(), false);
    cell->dataIndex_ = cell->cellIndex_ = dataIndex;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        float size = sizes_[static_cast<size_t>(dataIndex)];
        float top = starts_[static_cast<size_t>(dataIndex)];
        // The placement is that of the pivot, measured down from the content's top: top 115, size
        // 50 and pivot 0.5 give -115 - 25 = -140.
        rt->SetPlacement({0, 1}, {1, 1}, {0, -top - (1 - rt->pivot().y) * size}, {0, size});
    }
    // Activated last, so code run on activation already finds the index and rectangle set.
    o->SetActive(true);
}

// Leaves active_ alone; the caller must drop its own reference, or the cell would sit in both
// lists.
void RecyclingListView::Recycle(ListCell* cell) {
    cell->gameObject()->SetActive(false);
    cell->dataIndex_ = cell->cellIndex_ = -1;
    pool_.push_back(cell);
}

void RecyclingListView::RefreshVisible() {
    // A data source that scrolls the list from inside GetCellView ends up here again; the nested
    // call returns at once and leaves the running pass undisturbed.
    if (refreshing_) return;
    refreshing_ = true;
    lastViewSize_ = viewSize();
    std::erase_if(active_, [](const Ref<ListCell>& cell) { return !cell; });
    std::erase_if(pool_, [](const Ref<ListCell>& cell) { return !cell; });

    float top = scrollPosition(), bottom = top + lastViewSize_;
    // Entries overlapping [top, bottom): the first one ending below the top up to the last one starting
    // above the bottom.
    int first = 0, last = -1;
    if (!sizes_.empty()) {
        auto startAfterBottom = std::lower_bound(starts_.begin(), starts_.end(), bottom);
        last = static_cast<int>(startAfterBottom - starts_.begin()) - 1;
        first = last + 1;
        // Walks back from the bottom, so the cost follows the visible entries, not the list's
        // length. For an entry spanning 10 to 110, a top of 109 keeps it and a top of 110 does
        // not.
        while (first > 0 &&
               starts_[static_cast<size_t>(first - 1)] + sizes_[static_cast<size_t>(first - 1)] > top)
            --first;
    }
    // Leaving cells are pooled before new ones are requested, so one pass can reuse them. For an
    // empty list last is -1 and every cell goes.
    for (auto& cell : active_) {
        int i = cell->dataIndex_;
        if (i < first || i > last) {
            Recycle(cell.get());
            cell.Reset();
        }
    }
    std::erase_if(active_, [](const Ref<ListCell>& cell) { return !cell; });

    ListViewDataSource* source = dataSource();
    for (int i = first; i <= last && source; ++i) {
        // A cell already showing its entry is not filled again; changed data needs ReloadData. An
        // entry whose source returns null stays blank and is asked for again at the next refresh.
        if (CellAt(i)) continue;
        ListCell* cell = source->GetCellView(*this, i, i);
        if (!cell) continue;
        Place(cell, i);
        active_.push_back(cell);
    }
    refreshing_ = false;
}

ENGINE_REGISTER_COMPONENT(RecyclingListView)

}  // namespace engine
