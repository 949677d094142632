#pragma once
// The single shaker: short position shakes of its object for impacts. A shake asked for while one runs
// is dropped, never extended or restarted. Its object must be one no other step repositions every frame
// (the camera's parent, not the camera, which the camera step places).
#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace game {

class ShakeSceneObject : public engine::Component {
  public:
    static constexpr int Vibrato = 10;
    static constexpr float Randomness = 90;

    static inline engine::Ref<ShakeSceneObject> instance;

    engine::Vec3 initialPosition;  // where its object stood when created; every shake ends there
    engine::Tween shakeTween;
    bool isShaking = false;

    // Shakes the single shaker, if there is one.
    static void Shake(float duration, float strength);
    void OnShake(float duration, float strength);

    void Awake() override;
};

}  // namespace game
