#pragma once
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

// Frames of 1/16 s: exact in binary, so tween times land exactly on pass boundaries.
class TweenTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 16;
    engine::Harness h{kFrame};
    float value = 0;

    // A tween of `value`, linear unless the test sets an ease.
    engine::Tween TweenValue(float end, float duration) {
        return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }
};
