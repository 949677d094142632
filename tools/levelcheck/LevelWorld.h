#pragma once
// One puzzle level in a small headless game scene, as the game would run it: the main camera at
// (0, 0, -10) framed for the screen, the screen controller, the sound manager on a silent recording
// device, the level parent and the game controller that loads the level. Settings start empty in a
// memory store. Every try of the checker gets a fresh world, so a fling replays exactly.
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"

namespace levelcheck {

// The spring settings a player may choose (Stiffness 1..3, Elasticity 0..2), at their defaults unless a
// check plays a level at another setting.
struct SpringSettings {
    float stiffness = 2;
    float elasticity = 1;
    bool operator==(const SpringSettings&) const = default;
};

class LevelWorld {
  public:
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;
    static constexpr float FrameTime = 1.f / 60.f;  // the game's frame rate
    static constexpr float CameraSize = 5;          // the game scene's camera, before CameraScale

    // The phone's screen in pixels: 9:16 unless a check asks for another shape.
    explicit LevelWorld(int screenWidth = ScreenWidth, int screenHeight = ScreenHeight);
    ~LevelWorld();
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Every world made while one lives plays at these settings (the checker's settings corners).
    class PlayedAt {
      public:
        explicit PlayedAt(SpringSettings settings) : previous_(current_) { current_ = settings; }
        ~PlayedAt() { current_ = previous_; }
        PlayedAt(const PlayedAt&) = delete;
        PlayedAt& operator=(const PlayedAt&) = delete;

      private:
        SpringSettings previous_;
    };
    static SpringSettings Settings() { return current_; }

    // Loads level n through the game controller and runs its first frame; null when it did not load.
    game::LevelContent* Load(int n);
    game::LevelContent* level() const;

    engine::Harness& harness() { return h_; }
    engine::Camera& camera() const { return *camera_; }
    engine::Vec2 ToScreen(engine::Vec2 world) const;
    // What the camera shows of the level, in world units.
    engine::Rect View() const;
    // The object at a path below the loaded level's root, or null.
    engine::SceneObject* InLevel(const std::string& path) const;

  private:
    static inline SpringSettings current_{};
    engine::PreferenceStore store_;
    engine::Harness h_{FrameTime};
    engine::Camera* camera_ = nullptr;
    game::GameController* controller_ = nullptr;
};

}  // namespace levelcheck
