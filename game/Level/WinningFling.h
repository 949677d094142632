#pragma once
// A fling that is known to win a puzzle level, as the level checker found it: which body was pressed and
// where, the path the finger took, and how long each phase lasted. Points are world units of the level,
// so a fling replays on any screen shape. The checker keeps one per level in "Level/WinningFlings"; the
// headless demo plays level 1's.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

struct WinningFling {
    int level = 0;
    std::string grab;                // object path below the level's root ("Ragdoll/Torso")
    engine::Vec2 press;              // where the finger went down
    std::vector<engine::Vec2> path;  // the points the finger then moves through, at an even pace
    float settle = 1;                // seconds from the level's first frame to the press
    float seconds = 0.5f;            // from the press to the end of the path
    float hold = 0;                  // kept still at the end of the path before letting go
    float breakAt = 0;               // seconds from the press to the win
    // The spring settings it was played at (the player's Stiffness and Elasticity; defaults 2 and 1).
    float stiffness = DefaultStiffness;
    float elasticity = DefaultElasticity;

    static constexpr float DefaultStiffness = 2, DefaultElasticity = 1;

    // Where the finger is a fraction t (0..1) of the way from `start` along `path`, at an even pace.
    static engine::Vec2 PointAlong(engine::Vec2 start, const std::vector<engine::Vec2>& path, float t);
    engine::Vec2 FingerAt(float t) const { return PointAlong(press, path, t); }

    template <class F>
    static void Describe(F& f) {
        f.Field("level", &WinningFling::level);
        f.Field("grab", &WinningFling::grab);
        f.Field("press", &WinningFling::press);
        f.Field("path", &WinningFling::path);
        f.Field("settle", &WinningFling::settle);
        f.Field("seconds", &WinningFling::seconds);
        f.Field("hold", &WinningFling::hold);
        f.Field("breakAt", &WinningFling::breakAt);
        f.Field("stiffness", &WinningFling::stiffness);
        f.Field("elasticity", &WinningFling::elasticity);
    }
};

struct WinningFlings {
    static constexpr const char* ResourcePath = "Level/WinningFlings";
    // The proofs at the corners of the spring settings, one per level and setting.
    static constexpr const char* SettingsResourcePath = "Level/SettingFlings";

    std::vector<WinningFling> flings;  // by level number, one each (per setting)

    // The shipped file, or null after one error line.
    static std::shared_ptr<const WinningFlings> Load(const char* path = ResourcePath);
    // The level's fling at the given settings (by default, the default ones).
    const WinningFling* Find(int level, float stiffness = WinningFling::DefaultStiffness,
                             float elasticity = WinningFling::DefaultElasticity) const;
    // One fling per line, in level order, so a change to one level is a one-line diff.
    std::string ToJson() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("flings", &WinningFlings::flings);
    }
};

}  // namespace game
