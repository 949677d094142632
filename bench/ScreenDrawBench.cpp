// What drawing a frame costs on the screens a player sees most, in the shipped game scene at 1080 x 1920:
//   BM_DrawnFrame: our main-thread work for a drawn frame (the whole frame's components, the draw list,
//     tessellation, text, batching) over a backend that takes the triangles and does nothing with them,
//     so the window's GPU driver is left out; the steady frame without drawing is BM_UndrawnFrame.
//     Budget for the difference: 0.5 ms.
//   BM_SoftwareCapture: the same frame drawn by the software backend, as a headless capture draws it.
//     Budget: 8 ms.
// Each screen is opened as a player opens it and left a second and a half to settle.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Toggle.h"
#include "game/GameController/GameController.h"
#include "game/Utils/SectionSettings.h"

namespace {

using namespace engine;

// Takes the triangles and textures and keeps nothing: what is left is our side of drawing.
class NullBackend final : public RenderBackend {
  public:
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void BeginFrame(Color) override {}
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t>, TextureId) override {
        benchmark::DoNotOptimize(vertices.data());
    }
    void SetClip(std::optional<PixelRect>) override {}
    void EndFrame() override {}
    TextureId CreateTexture(const Image&) override { return ++lastTexture_; }
    void UpdateTexture(TextureId, const Image&) override {}
    void DestroyTexture(TextureId) override {}
    Image ReadPixels() override { return Image(); }

  private:
    TextureId lastTexture_ = 0;
};

enum class Drawing { None, Null, Software };

// The game scene on a data folder of its own, past its loading screen.
class GameScene {
  public:
    GameScene() : data_("screen-draw-bench"), store_(data_.path()) {
        Log::SetQuiet(true);
        PreferenceStore::SetCurrent(&store_);
        game::SectionSettings::SetFirstOpen(false);
        harness_ = std::make_unique<Harness>();
        ok_ = SceneLoader::LoadScene(harness_->scene(), "Scenes/Game");
        harness_->Advance(5.2f);
    }
    ~GameScene() {
        harness_->scene().System<RenderSystem>().SetScreen(nullptr);
        harness_.reset();
        PreferenceStore::SetCurrent(nullptr);
        Log::SetQuiet(false);
    }
    bool ok() const { return ok_; }
    Harness& h() { return *harness_; }
    void Press(const std::string& path) {
        ok_ = ok_ && h().PressButton("Canvas/" + path);
        h().Advance(0.7f);
    }
    void Draw(RenderBackend* backend) { h().scene().System<RenderSystem>().SetScreen(backend); }

  private:
    ScratchFolder data_;
    PreferenceStore store_;
    std::unique_ptr<Harness> harness_;
    bool ok_ = false;
};

struct Screen {
    const char* name;
    std::function<void(GameScene&)> open;
};

const Screen kScreens[] = {
    {"Home", [](GameScene&) {}},
    {"Level1", [](GameScene&) { game::GameController::instance->LoadLevel(1); }},
    {"Level170", [](GameScene&) { game::GameController::instance->LoadLevel(170); }},
    {"ShopHats",
     [](GameScene& s) {
         s.Press("Home/BtnShop");
         if (SceneObject* tab = s.h().scene().Find("Canvas/ShopPopup/Card/TabHats"))
             if (auto* toggle = tab->GetComponent<Toggle>()) toggle->SetIsOn(true);
     }},
    {"Gacha", [](GameScene& s) { s.Press("Home/BtnGacha"); }},
    {"DailyReward", [](GameScene& s) { s.Press("Home/BtnDailyReward"); }},
    {"Room", [](GameScene& s) { s.Press("Home/BtnRoom"); }},
};

void ScreenFrames(benchmark::State& state, const Screen& screen, Drawing drawing) {
    GameScene game;
    if (!game.ok()) return state.SkipWithError("the game scene did not load");
    screen.open(game);
    if (!game.ok()) return state.SkipWithError("the screen did not open");
    game.h().Advance(1.5f);
    NullBackend null;
    SoftwareBackend software(1080, 1920);
    if (drawing == Drawing::Null) game.Draw(&null);
    if (drawing == Drawing::Software) game.Draw(&software);
    game.h().Step(10);  // the drawing caches fill
    for (auto _ : state) game.h().Step();
}

void RegisterScreens() {
    for (const Screen& screen : kScreens) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("BM_UndrawnFrame/" + name).c_str(), ScreenFrames, screen, Drawing::None)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_DrawnFrame/" + name).c_str(), ScreenFrames, screen, Drawing::Null)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_SoftwareCapture/" + name).c_str(), ScreenFrames, screen,
                                     Drawing::Software)
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (RegisterScreens(), true);

}  // namespace
