// The gacha wheel on a small strip of its own: the weighted draw, the slide onto the drawn piece, and a
// piece that has no cell.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Gacha/GachaController.h"

namespace game::test {
namespace {

// Builds a wheel by hand from bare scene objects, with the number of cells chosen apart from the
// number of chances, so a piece can be left without a cell. The draw is then sampled directly for
// its proportions, or a whole spin is run by calling Gacha and advancing the harness's clock. The
// Wheel helper fills the fixture's content and rewards, which the checks read afterwards; it
// appends to rewards, so a test calls it once.
class GachaWheel : public testing::Test {
  protected:
    // A wheel of `chances`, with `cells` cells in its strip.
    GachaController* Wheel(const std::vector<float>& chances, int cells) {
        engine::SceneObject* strip = h.Create("Content");
        content = strip->AddComponent<engine::RectTransform>();
        for (int i = 0; i < cells; ++i) {
            engine::SceneObject* cell = h.Create("Cell" + std::to_string(i), strip->transform());
            // Cells run to the left in steps of 200: cell 4 sits at -800, so the content has to
            // stop at 800 to bring it to 0.
            cell->AddComponent<engine::RectTransform>()->SetAnchoredPosition(
                {-kWidth * static_cast<float>(i), 0});
            rewards.push_back(cell->AddComponent<RewardGacha>());
        }
        auto* wheel = h.Create("Wheel")->AddComponent<GachaController>();
        wheel->content = content;
        wheel->itemWidth = kWidth;
        // Pieces beyond the last cell get an empty reference: three chances with two cells leave
        // piece 2 without one.
        for (size_t i = 0; i < chances.size(); ++i)
            wheel->wheelPieces.push_back(
                {chances[i], i < rewards.size() ? rewards[i] : engine::Ref<RewardGacha>()});
        wheel->Reset();
        return wheel;
    }
    std::vector<float> Shares(GachaController& wheel, int draws) {
        std::vector<float> share(wheel.wheelPieces.size(), 0);
        for (int i = 0; i < draws; ++i) {
            const int index = wheel.GetRandomWheelPieceIndex();
            // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value; the condition below then keeps -1 from becoming a huge index.
            EXPECT_GE(index, 0);
            if (index >= 0) share[static_cast<size_t>(index)] += 1.f / static_cast<float>(draws);
        }
        return share;
    }

    static constexpr float kWidth = 200;
    // Declared before rewards, so the references are destroyed first and the harness after them.
    engine::Harness h;
    engine::RectTransform* content = nullptr;
    std::vector<engine::Ref<RewardGacha>> rewards;
};

// Entries match by index. Chances are weights of any total: 100, 100 and 200 sum to 400 and give
// 0.25, 0.25 and 0.5.
struct Odds {
    std::vector<float> chances;
    std::vector<float> shares;
};

class GachaDraw : public GachaWheel, public testing::WithParamInterface<Odds> {};

// 40 000 seeded draws: the spread of a share is at most 0.0025, so 0.015 is six spreads away, and the
// seed makes the run the same every time.
TEST_P(GachaDraw, DrawsEachPieceInProportionToItsChance) {
    engine::Random::SetSeed(20240305);
    GachaController* wheel = Wheel(GetParam().chances, static_cast<int>(GetParam().chances.size()));
    const std::vector<float> share = Shares(*wheel, 40000);
    for (size_t i = 0; i < share.size(); ++i)
        EXPECT_NEAR(share[i], GetParam().shares[i], 0.015f) << "piece " << i;
}

// The last row has a negative chance counting as 0: -50 and 100 give shares of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Chances, GachaDraw,
                         testing::Values(Odds{{100, 100, 200}, {0.25f, 0.25f, 0.5f}},
                                         Odds{{100, 100, 100, 100}, {0.25f, 0.25f, 0.25f, 0.25f}},
                                         Odds{{0, 300, 0, 100}, {0, 0.75f, 0, 0.25f}},
                                         Odds{{-50, 100}, {0, 1}}));

TEST_F(GachaWheel, WithNoChanceAnywhereTheDrawFindsNoPieceAndTheStripStaysPut) {
    GachaController* wheel = Wheel({0, 0, 0}, 3);
    EXPECT_EQ(wheel->GetRandomWheelPieceIndex(), -1);
    wheel->Gacha();
    EXPECT_FALSE(wheel->IsScrolling);
    EXPECT_EQ(h.log().Count("Invalid piece index!"), 1);
}

TEST_F(GachaWheel, SlidesForTwoSecondsAndStopsWithTheDrawnPieceOnTheMarker) {
    GachaController* wheel = Wheel({0, 0, 0, 0, 100, 0}, 6);
    EXPECT_EQ(content->anchoredPosition().x, kWidth * GachaController::kStartOffset);
    int started = 0, ended = -1;
    wheel->OnGachaStart([&] { ++started; });
    // Tells three outcomes apart: 4 for the right piece, -2 for a wrong one, and -1 if the event
    // never came.
    wheel->OnGachaEnd([&](const CasePiece& piece) { ended = piece.rewardGacha == rewards[4] ? 4 : -2; });
    wheel->Gacha();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(wheel->IsScrolling);
    h.Advance(1);
    EXPECT_TRUE(wheel->IsScrolling);
    wheel->Gacha();
    EXPECT_EQ(started, 1) << "a spin during a spin starts nothing";
    EXPECT_EQ(h.log().Count("index :"), 1);
    h.Advance(1.05f);
    EXPECT_FALSE(wheel->IsScrolling);
    EXPECT_EQ(ended, 4);
    // The content's origin is the marker: the drawn cell's offset and the content's position cancel out.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x +
                        rewards[4]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                    0);
    EXPECT_FALSE(wheel->onGachaEndEvent) << "the events are cleared";
    wheel->Reset();
    EXPECT_EQ(content->anchoredPosition().x, kWidth * GachaController::kStartOffset);
}

TEST_F(GachaWheel, APieceWithoutItsCellLogsTheErrorAndDoesNotMoveTheStrip) {
    GachaController* wheel = Wheel({0, 0, 100}, 2);
    bool started = false;
    wheel->OnGachaStart([&] { started = true; });
    wheel->Gacha();
    // Longer than a whole slide, so a strip that moved or a late start event would show.
    h.Advance(2.5f);
    EXPECT_EQ(h.log().Count("Invalid piece index!"), 1);
    EXPECT_EQ(h.log().Count("index :2"), 1);
    EXPECT_FALSE(started);
    EXPECT_FALSE(wheel->IsScrolling);
    EXPECT_EQ(content->anchoredPosition().x, kWidth * GachaController::kStartOffset);
}

TEST_F(GachaWheel, OddsReadAsPercentOfTheTotal) {
    // The total is 1300: 300 is 23.08 percent and reads 23%, 50 is 3.846 and reads 3.8%, 930 is
    // 71.54 and reads 72%. The small shares keep one decimal, zero has none.
    GachaController* wheel = Wheel({300, 50, 20, 0, 930}, 5);
    EXPECT_EQ(wheel->OddsText(0), "23%");
    EXPECT_EQ(wheel->OddsText(1), "3.8%");
    EXPECT_EQ(wheel->OddsText(2), "1.5%");
    EXPECT_EQ(wheel->OddsText(3), "0%");
    EXPECT_EQ(wheel->OddsText(4), "72%");
}

}  // namespace
}  // namespace game::test
