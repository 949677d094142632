// The interface's costs on a screen of 500 active elements (25 panels of a button, a label and a
// layout row of icons): the layout pass, one ray cast at the pointer (which lays out first), building
// the draw list, and scrolling a recycling list one row per step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListViewDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Both anchors are (0, 0), so `centre` is measured from the parent's origin corner and does not
// depend on the parent's size.
SceneObject* Element(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject* o = parent->scene().CreateObject(name, parent->transform());
    o->AddComponent<RectTransform>()->SetPlacement({0, 0}, {0, 0}, centre, size);
    return o;
}

SceneObject* MakeCanvas(Harness& h) {
    SceneObject* canvas = h.Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    return canvas;
}

// 25 panels x 20 elements.
void BuildScreen(SceneObject* canvas) {
    for (int p = 0; p < 25; ++p) {
        // The panels form a 5 x 5 grid of 216 x 384 cells, which together span 1080 x 1920. Panel
        // 7 is in column 2, row 1, so its centre is (540, 576); a 200 x 360 panel leaves gaps of
        // 16 and 24 between neighbours.
        SceneObject* panel =
            Element(canvas, "Panel", {216.f * (p % 5) + 108, 384.f * (p / 5) + 192}, {200, 360});
        panel->AddComponent<UiImage>();
        SceneObject* button = Element(panel, "Button", {100, 300}, {180, 80});
        button->AddComponent<UiImage>()->SetCornerRadius(20);
        button->AddComponent<Button>();
        Element(button, "Label", {90, 40}, {160, 60})->AddComponent<Text>()->SetText("Play");
        // The row spans 20 to 220 along the panel's height and the button 260 to 340, so they do
        // not overlap.
        SceneObject* row = Element(panel, "Row", {100, 120}, {200, 200});
        // At their own width of 20, sixteen icons with a spacing of -10 take 16 x 20 - 15 x 10 =
        // 170, which fits the row's 200; without the overlap they would need 320.
        row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(-10);
        for (int i = 0; i < 16; ++i) Element(row, "Icon", {}, {20, 20})->AddComponent<UiImage>();
    }
}

// Nothing on the screen changes between iterations, so this times repeated passes over the same
// elements.
void BM_UiLayout(benchmark::State& state) {
    Log::SetQuiet(true);
    Harness h;
    BuildScreen(MakeCanvas(h));
    UiSystem& ui = h.scene().System<UiSystem>();
    for (auto _ : state) ui.Layout();
}
BENCHMARK(BM_UiLayout);

void BM_UiRaycast(benchmark::State& state) {
    Log::SetQuiet(true);
    Harness h;
    BuildScreen(MakeCanvas(h));
    // The point is the centre of panel 12, the middle one of the grid.
    for (auto _ : state) benchmark::DoNotOptimize(UiRaycaster::RaycastAll(h.scene(), {540, 960}));
}
BENCHMARK(BM_UiRaycast);

void BM_UiDrawList(benchmark::State& state) {
    Log::SetQuiet(true);
    Harness h;
    BuildScreen(MakeCanvas(h));
    UiSystem& ui = h.scene().System<UiSystem>();
    for (auto _ : state) {
        // A new list for each iteration, so constructing and destroying it count towards the time.
        UiDrawList list;
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_UiDrawList);

// A source of 58 equal rows, 20300 units in all. `prototype` has to be set before the list asks
// for cells.
class Rows : public ListViewDataSource {
  public:
    ListCell* prototype = nullptr;
    int GetNumberOfCells(RecyclingListView&) override { return 58; }
    float GetCellViewSize(RecyclingListView&, int) override { return 350; }
    ListCell* GetCellView(RecyclingListView& list, int, int) override { return list.GetCellView(prototype); }
};

void BM_ListViewScroll(benchmark::State& state) {
    Log::SetQuiet(true);
    Harness h;
    SceneObject* canvas = MakeCanvas(h);
    SceneObject* view = Element(canvas, "View", {540, 960}, {1080, 1920});
    // Kept inactive while the scroll rect gets its content and the list is added, so that
    // activation finds both in place.
    view->SetActive(false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(Element(view, "Content", {}, {})->GetComponent<RectTransform>());
    auto* list = view->AddComponent<RecyclingListView>();
    view->SetActive(true);
    SceneObject* prototype = Element(canvas, "Row", {}, {1080, 350});
    prototype->AddComponent<UiImage>();
    prototype->AddComponent<ListCell>();
    // Hidden because it is only the model passed to the list, not a row to be shown itself.
    prototype->SetActive(false);
    Rows rows;
    rows.prototype = prototype->GetComponent<ListCell>();
    list->SetDataSource(&rows);
    list->ReloadData();
    float position = 0;
    for (auto _ : state) {
        // One cell height per step. Once past the end the position returns to 0, so an occasional
        // iteration measures a long jump back instead of a single row.
        position += 350;
        if (position > list->scrollSize()) position = 0;
        list->SetScrollPosition(position);
    }
}
BENCHMARK(BM_ListViewScroll);

}  // namespace
