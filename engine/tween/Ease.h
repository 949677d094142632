#pragma once
// Easing functions of the tweens: the fraction x of a tween's time (0..1) to the fraction of its change.
// Back eases overshoot by `overshoot` (1.70158 gives the classic 10 % overshoot).
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutExpo, InBack, OutBack };

// Used when a tween names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// x outside [0, 1] is clamped; values that are not members of Ease evaluate as the default ease.
float EaseValue(Ease ease, float x, float overshoot = kDefaultOvershoot);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, {engine::Ease::Linear, "Linear"}, {engine::Ease::InQuad, "InQuad"},
                  {engine::Ease::OutQuad, "OutQuad"}, {engine::Ease::InOutQuad, "InOutQuad"},
                  {engine::Ease::OutExpo, "OutExpo"}, {engine::Ease::InBack, "InBack"},
                  {engine::Ease::OutBack, "OutBack"})
