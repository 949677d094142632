#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {
float OutQuad(float x) {
    return -x * (x - 2);
}
}  // namespace

float EaseValue(Ease ease, float x, float s) {
    // Exact ends, so a finished tween lands on its end value whatever rounding the formula has.
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::InQuad:
            return x * x;
        case Ease::OutQuad:
            return OutQuad(x);
        case Ease::InOutQuad: {
            float y = 2 * x;
            if (y < 1) return 0.5f * y * y;
            y -= 1;
            return -0.5f * (y * (y - 2) - 1);
        }
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * x);
        case Ease::InBack:
            return x * x * ((s + 1) * x - s);
        case Ease::OutBack: {
            float y = x - 1;
            return y * y * ((s + 1) * y + s) + 1;
        }
    }
    return OutQuad(x);
}

}  // namespace engine
