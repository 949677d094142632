#pragma once
// A headless scene with one screen-overlay canvas (reference 1080 x 1920) and helpers to hang elements
// on it. The screen size is global, so every test starts and ends at 1080 x 1920.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
  protected:
    UiTest() { Screen::SetSize(1080, 1920); }
    ~UiTest() override { Screen::SetSize(1080, 1920); }

    SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject* o = h.Create(name);
        o->AddComponent<RectTransform>();
        o->AddComponent<CanvasScaler>();
        o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    // An element of `size` whose centre sits at `centre`, measured from the parent's bottom-left corner.
    static SceneObject* Element(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject* o = parent->scene().CreateObject(name, parent->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetPlacement({0, 0}, {0, 0}, centre, size);
        return o;
    }
    static SceneObject* Panel(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject* o = Element(parent, name, centre, size);
        o->AddComponent<UiImage>();
        return o;
    }
    // Stretched over the whole parent.
    static SceneObject* Fill(SceneObject* parent, const std::string& name) {
        SceneObject* o = parent->scene().CreateObject(name, parent->transform());
        o->AddComponent<RectTransform>()->SetPlacement({0, 0}, {1, 1}, {}, {});
        return o;
    }

    Harness h;
    SceneObject* canvas = MakeCanvas();
};

}  // namespace engine::testing
