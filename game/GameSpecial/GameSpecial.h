#pragma once
// The screen over every fight. For now its three labels, the camera-follow switch and closing; the
// countdown, the joystick and the boosters come with the screen.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class GameSpecial : public engine::Component {
  public:
    engine::Ref<engine::Text> LevelName;  // "LEVEL " and the bonus level number, or empty
    engine::Ref<engine::Text> BestKill;
    engine::Ref<engine::Text> LevelBoss;  // "LEVEL BOSS" on a boss level, else empty
    bool followCamera = false;            // the camera follows the fighters

    // Back to normal time, then hidden.
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("LevelName", &GameSpecial::LevelName);
        f.Field("BestKill", &GameSpecial::BestKill);
        f.Field("LevelBoss", &GameSpecial::LevelBoss);
        f.Field("followCamera", &GameSpecial::followCamera);
    }
};

}  // namespace game
