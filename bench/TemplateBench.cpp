// Budgets: instantiating a cached 200-object template <= 0.5 ms; loading a 500-object scene file <= 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "engine/resources/Event.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"

namespace bench {
enum class BenchShape { Box, Circle };
}
// Placed at global scope, hence the fully qualified names. The strings are the spellings Body
// writes under "shape", so a name changed here has to change there too.
ENGINE_ENUM_NAMES(bench::BenchShape, {bench::BenchShape::Box, "Box"}, {bench::BenchShape::Circle, "Circle"})

namespace {

namespace fs = std::filesystem;
using namespace engine;
using bench::BenchShape;

// Stand-ins for a level's parts and a screen's widgets: a handful of fields of the usual kinds.
class BenchBody : public Component {
  public:
    BenchShape shape = BenchShape::Box;
    Vec2 size{1, 1};
    // Body writes mass but neither drag nor trigger, so the template also exercises fields that
    // are described yet absent from the JSON.
    float mass = 1, drag = 0;
    bool trigger = false;
    Color color;
    Ref<SceneObject> anchor;
    std::vector<Vec2> points;
    // Pairs each member with the key Body uses for it; a renamed key has to be renamed in both
    // places.
    template <class F>
    static void Describe(F& f) {
        f.Field("shape", &BenchBody::shape);
        f.Field("size", &BenchBody::size);
        f.Field("mass", &BenchBody::mass);
        f.Field("drag", &BenchBody::drag);
        f.Field("trigger", &BenchBody::trigger);
        f.Field("color", &BenchBody::color);
        f.Field("anchor", &BenchBody::anchor);
        f.Field("points", &BenchBody::points);
    }
};

class BenchWidget : public Component {
  public:
    std::string text;
    Vec2 anchorMin, anchorMax{1, 1}, size{100, 100};
    bool interactable = true;
    Event onClick;
    // Does nothing when called: it exists so that the onClick strings written by Widget have a
    // method to name.
    void Click() {}
    // "Click" is registered as a method, not a field, because the onClick strings end in
    // "BenchWidget.Click".
    template <class F>
    static void Describe(F& f) {
        f.Field("text", &BenchWidget::text);
        f.Field("anchorMin", &BenchWidget::anchorMin);
        f.Field("anchorMax", &BenchWidget::anchorMax);
        f.Field("size", &BenchWidget::size);
        f.Field("interactable", &BenchWidget::interactable);
        f.Field("onClick", &BenchWidget::onClick);
        f.Method("Click", &BenchWidget::Click);
    }
};

ENGINE_REGISTER_COMPONENT(BenchBody)
ENGINE_REGISTER_COMPONENT(BenchWidget)

class ScratchAssets {
  public:
    // The old root is saved and the folder is set up by the member initialisers, so both are ready
    // when the body moves the assets root.
    ScratchAssets() : previous_(Resources::AssetsRoot()) {
        Resources::SetAssetsRoot(folder_.path().string());
    }
    // A destructor's body runs before the members are destroyed, so the root points back to its
    // old place before folder_ goes.
    ~ScratchAssets() { Resources::SetAssetsRoot(previous_); }
    bool ok() const { return folder_.made(); }
    void Write(const std::string& relative, const Json& json) const {
        // The parent folders come first because an output stream cannot create a file in a folder
        // that does not exist. The stream is a temporary, so the file is closed by the end of the
        // next statement and can be read straight away.
        fs::create_directories((folder_ / relative).parent_path());
        std::ofstream(folder_ / relative) << json.dump();
    }

  private:
    std::string previous_;
    ScratchFolder folder_{"template-bench"};
};

// Part i of the level, with values that vary by index. For i = 37: id "p37", position (18.5,
// -9.25), rotation 37, shape "Circle", and anchor "#p30", since 37 / 10 * 10 is 30 in integer
// arithmetic. Parts 30 to 39 therefore all refer to the head of their own group, and part 30
// refers to itself.
Json Body(int i) {
    return {{"name", "Part" + std::to_string(i)},
            {"id", "p" + std::to_string(i)},
            {"transform", {{"position", {i * 0.5, -i * 0.25}}, {"rotation", i % 90}}},
            {"components",
             {{{"type", "BenchBody"},
               {"shape", i % 2 ? "Circle" : "Box"},
               {"size", {1.5, 0.5}},
               {"mass", 2.5},
               {"color", "#80ff40"},
               {"anchor", "#p" + std::to_string(i / 10 * 10)},
               {"points", {{0, 0}, {1, 0}, {1, 1}}}}}}};
}

// 20 groups of one object and 9 children: 200 objects under the root.
Json LevelTemplate() {
    Json groups = Json::array();
    for (int g = 0; g < 20; ++g) {
        Json group = Body(g * 10);
        // The head has no "children" at first; push_back turns the missing member into an array.
        for (int k = 1; k < 10; ++k) group["children"].push_back(Body(g * 10 + k));
        groups.push_back(std::move(group));
    }
    return {{"name", "Level"}, {"children", groups}};
}

// Widget i of the scene. For i = 123 the click target is "#screen2", because 123 / 50 is 2, and
// the widget is active because 123 % 7 is 4. Multiples of 7 are inactive, 72 of the 500.
Json Widget(int i) {
    return {{"name", "Button" + std::to_string(i)},
            {"active", i % 7 != 0},
            {"components",
             {{{"type", "BenchWidget"},
               {"text", "Label " + std::to_string(i)},
               {"anchorMin", {0.5, 0.5}},
               {"size", {300, 120}},
               {"onClick", {"#screen" + std::to_string(i / 50) + ":BenchWidget.Click"}}}}}};
}

// 10 screens of 49 widgets, plus managers: 500 objects.
Json SceneFile() {
    Json objects = Json::array();
    for (int s = 0; s < 10; ++s) {
        // A screen is itself a widget, number s * 50, so 10 x (1 + 49) makes 500 objects. The id
        // added below is what the onClick strings of widgets s * 50 to s * 50 + 49 refer to.
        Json screen = Widget(s * 50);
        screen["id"] = "screen" + std::to_string(s);
        for (int k = 1; k < 50; ++k) screen["children"].push_back(Widget(s * 50 + k));
        objects.push_back(std::move(screen));
    }
    return {{"objects", objects}};
}

void BM_InstantiateCachedTemplate(benchmark::State& state) {
    Log::SetQuiet(true);
    ScratchAssets assets;
    if (!assets.ok()) return state.SkipWithError("no scratch folder");
    assets.Write("Bench/Level.json", LevelTemplate());
    // Declared after the assets, so the scene is destroyed while the assets root still points at
    // the scratch folder.
    Scene scene;
    // Loaded once ahead of the loop so that the timed part starts from a template already loaded.
    if (!Templates::Load("Bench/Level")) return state.SkipWithError("template did not load");
    for (auto _ : state) {
        SceneObject* level = Templates::Instantiate("Bench/Level");
        benchmark::DoNotOptimize(level);
        // Clearing the previous instance is not part of the measured cost, and without it objects
        // would pile up from one iteration to the next.
        state.PauseTiming();
        scene.UnloadNonPersistent();
        scene.RunFrame(1.0 / 60);  // as in the game, a frame passes between instances
        state.ResumeTiming();
    }
    // The 200 parts plus the "Level" root.
    state.counters["objects"] = 201;
}
BENCHMARK(BM_InstantiateCachedTemplate)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneFile(benchmark::State& state) {
    Log::SetQuiet(true);
    ScratchAssets assets;
    if (!assets.ok()) return state.SkipWithError("no scratch folder");
    assets.Write("Scenes/Bench.json", SceneFile());
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        // Removes what the previous iteration loaded, outside the timed part, so that each load
        // starts without it. On the first pass there is nothing to remove.
        scene.UnloadNonPersistent();
        scene.RunFrame(1.0 / 60);
        state.ResumeTiming();
        if (!SceneLoader::LoadScene(scene, "Bench")) return state.SkipWithError("scene did not load");
    }
    state.counters["objects"] = 500;
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
