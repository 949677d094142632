/*
 * Drives the hand through one full cycle and into the next in 0.1 s frames, checking its place
 * against a table of moments.
 */
#include "game/Level/HandTutorial.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace game {
namespace {

struct Sample {
    int frames;  // of 0.1 s
    float x;     // the hand, gliding from 0 to 2
};

TEST(HandTutorial, WithSpeedThreeGlidesForASecondRestsTwoAndStartsAgain) {
    engine::Harness h(0.1f);
    engine::SceneObject* a = h.Create("A");
    engine::SceneObject* b = h.Create("B");
    b->transform()->SetPosition({2, 1, 0});
    a->transform()->SetPosition({0, 1, 0});
    engine::SceneObject* hand = h.Create("Hand");
    auto* tutorial = h.Create("Tutorial")->AddComponent<HandTutorial>();
    tutorial->PointA = a->transform();
    tutorial->PointB = b->transform();
    tutorial->PointHand = hand->transform();
    tutorial->speed = 3;

    int done = 0;
    // A cycle lasts 3 s, so 35 frames is 0.5 s into the second glide and x is 1 again, as after 5
    // frames.
    for (Sample s :
         {Sample{5, 1}, Sample{10, 2}, Sample{20, 2}, Sample{29, 2}, Sample{35, 1}, Sample{40, 2}}) {
        // Sample frames count from the start, so only the difference is run: from 10 to 20 steps
        // 10.
        h.Step(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(hand->transform()->position().x, s.x, 1e-3) << "after " << s.frames / 10.f << " s";
        EXPECT_NEAR(hand->transform()->position().y, 1, 1e-6);
    }
}

}  // namespace
}  // namespace game
