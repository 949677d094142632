// Coin flights: the icons an award sends, their launches and landings, overlapping flights, and coins
// that are never lost or doubled when a flight is cut short.
#include <algorithm>
#include <vector>

#include "engine/prefs/PreferenceFlushSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/Utils/FlyViewManager.h"

namespace game::test {
namespace {

struct ValuesRow {
    double n;
    std::vector<double> values;
};

// Above eight coins, seven icons carry the whole eighth and the last one takes the remainder as
// well: 25 gives seven 3s and a 4. The values add up to n in each row, and zero gives no icons.
TEST(FlyViewIcons, UpToEightCoinsFlyOneByOneLargerAwardsShareEightIcons) {
    const ValuesRow rows[] = {{5, {1, 1, 1, 1, 1}},
                              {8, {1, 1, 1, 1, 1, 1, 1, 1}},
                              {9, {1, 1, 1, 1, 1, 1, 1, 2}},
                              {25, {3, 3, 3, 3, 3, 3, 3, 4}},
                              {0, {}}};
    for (const ValuesRow& row : rows) EXPECT_EQ(FlyViewManager::IconValues(row.n), row.values) << row.n;
}

class FlightTest : public GameScreensTest {
  protected:
    FlyViewManager* Fly() { return ui->flyViewManager.get(); }
    // Steps until the flight is over, noting the icons in the air each frame.
    std::vector<double> LaunchedValues(float seconds, std::vector<float>* launchTimes = nullptr) {
        std::vector<double> values;
        // Icons are told apart by address, so one that stays in the air for many frames is noted
        // once.
        std::vector<const ObjFly*> seen;
        // The list is read before each step, so icons launched by the award call itself are noted
        // at t = 0.
        for (float t = 0; t < seconds; t += h().frameTime()) {
            for (const auto& icon : Fly()->listFlyObj)
                if (icon && std::find(seen.begin(), seen.end(), icon.get()) == seen.end()) {
                    seen.push_back(icon.get());
                    values.push_back(icon->value);
                    if (launchTimes) launchTimes->push_back(t);
                }
            Step();
        }
        return values;
    }
};

TEST_F(FlightTest, FiveCoinsFlyAsFiveIconsThreeHundredthsApartAndPulseTheCounterFiveTimes) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(10); });
    // A baseline, so that the test counts the pulses of this flight alone.
    const int pulses = Fly()->pulses();
    ui->StartFlyViewCoin({540, 960, 0}, 5, {});
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 15) << "credited before the flight";
    // The saved number is already 15 while the label still shows 10; the label catches up as the
    // icons land.
    EXPECT_EQ(ui->coinText->text(), "10");
    std::vector<float> launches;
    EXPECT_EQ(LaunchedValues(1, &launches), (std::vector<double>{1, 1, 1, 1, 1}));
    // Launch times are noted once per frame, so a gap of 0.03 s can be off by part of a frame; the
    // tolerance allows for that.
    for (size_t i = 1; i < launches.size(); ++i) EXPECT_NEAR(launches[i] - launches[i - 1], 0.03f, 0.02f);
    EXPECT_EQ(Fly()->pulses() - pulses, 5);
    EXPECT_EQ(ui->coinText->text(), "15");
    EXPECT_TRUE(Fly()->listFlyObj.empty());
}

TEST_F(FlightTest, TwoHundredFiftyCoinsAreCreditedAtOnceAndFlyAsEightIcons) {
    StartOnHome();
    ui->StartFlyViewCoin({540, 960, 0}, 250, {});
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 250);
    // The icon values add up to 25 and not to 250, yet the label must end on 250, so it cannot be
    // a plain sum of what the icons carry.
    EXPECT_EQ(LaunchedValues(1), (std::vector<double>{3, 3, 3, 3, 3, 3, 3, 4}));
    EXPECT_EQ(ui->coinText->text(), "250");
}

TEST_F(FlightTest, IconsCurveIntoTheCounterFanningOutToBothSides) {
    StartOnHome();
    ui->StartFlyViewCoin({540, 600, 0}, 2, {});
    // Late enough for both icons to have launched, 0.03 s apart, and too early for either to have
    // landed.
    Advance(0.1f);
    ASSERT_EQ(Fly()->listFlyObj.size(), 2u);
    const float first = Fly()->listFlyObj[0]->Position().x, second = Fly()->listFlyObj[1]->Position().x;
    EXPECT_GT(std::abs(first - second), 20) << "alternate icons bend to opposite sides";
    Advance(0.6f);
    EXPECT_TRUE(Fly()->listFlyObj.empty());
}

TEST_F(FlightTest, FlightsFromTheMiddleOfTheScreenStartThereAndNoneForNothing) {
    StartOnHome();
    bool done = false;
    Fly()->CollectInCenter(0, [&] { done = true; });
    Fly()->CollectFromMousePosition(0, [&] { done = true; });
    // An award of zero must put nothing in the air from either entry point.
    Step(2);
    EXPECT_TRUE(Fly()->listFlyObj.empty());
    Fly()->CollectInCenter(3, [&] { done = true; });
    // A single frame, so the first icon is still within a unit of its starting point when its
    // position is read.
    Step();
    ASSERT_FALSE(Fly()->listFlyObj.empty());
    EXPECT_NEAR(Fly()->listFlyObj[0]->Position().x, 540, 1);
    EXPECT_NEAR(Fly()->listFlyObj[0]->Position().y, 960, 1);
    Advance(1);
    EXPECT_TRUE(done);
}

TEST_F(FlightTest, TheFirstOfTwoOverlappingFlightsCompletesOnlyWhenBothHaveLanded) {
    StartOnHome();
    bool firstDone = false, secondDone = false;
    // 99 is a value the callback has to overwrite; it records how many icons were in the air at
    // the moment of completion.
    size_t inAirAtFirst = 99;
    Fly()->Collect(5, {540, 960, 0}, [&] {
        firstDone = true;
        inAirAtFirst = Fly()->listFlyObj.size();
    });
    Advance(0.3f);
    Fly()->Collect(25, {540, 960, 0}, [&] { secondDone = true; });
    // Now 0.7 s after the first launch and 0.4 s after the second. The first flight's callback
    // must still be waiting, as the list holds icons of the second.
    Advance(0.4f);
    EXPECT_FALSE(firstDone) << "the second flight's icons are still in the air";
    Advance(0.5f);
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(inAirAtFirst, 0u);
}

TEST_F(FlightTest, AScreenChangeDuringTheFlightNeitherLosesNorDoublesCoins) {
    StartOnHome();
    const int before = SectionSettings::NumberOfCoin();
    ui->StartFlyViewCoin({540, 960, 0}, 50, {});
    // Still mid-flight: the coins are saved already, and isFlyingCoin is set until the last icon
    // lands.
    Advance(0.1f);
    EXPECT_TRUE(ui->isFlyingCoin);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), before + 50);
    Press("Home/BtnSelectLevel");
    Advance(FadeTime);  // the level list is up while the icons are still landing
    EXPECT_TRUE(Active("ListLevel"));
    EXPECT_TRUE(ui->coinsGroup->activeInHierarchy()) << "over the list until they have landed";
    Advance(2);
    // The total is compared again after the landings, which would show an icon that credited its
    // value a second time.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), before + 50);
    EXPECT_EQ(ui->coinText->text(), std::to_string(before + 50));
    EXPECT_FALSE(ui->isFlyingCoin);
    EXPECT_FALSE(ui->coinsGroup->activeInHierarchy()) << "then hidden, as the list asked";
}

TEST_F(FlightTest, QuittingOrBeingKilledMidFlightKeepsTheCoins) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(7); });
    // Has to be in the scene before the award, so that the end of the next frame writes the new
    // total to disk.
    h().scene().System<engine::PreferenceFlushSystem>();  // the game's end-of-frame save, as the app runs it
    ui->StartFlyViewCoin({540, 960, 0}, 50, {});
    // One frame is enough to save but far too short to land, so the file is read while icons are
    // in the air.
    Step();
    ASSERT_FALSE(Fly()->listFlyObj.empty());
    {
        // What a kill -9 now would leave: the file on disk.
        engine::PreferenceStore onDisk(folder.path());
        // 7 + 50 = 57 must be on disk already; -1 would mean that the key was never written.
        EXPECT_EQ(onDisk.GetInt("NumberOfCoinKey", -1), 57);
    }
    Restart([] { SectionSettings::SetFirstOpen(false); });
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 57);
    // Gives any leftover of the interrupted flight time to show up; the total must stay at 57.
    Advance(2);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 57);
    EXPECT_EQ(ui->coinText->text(), "57");
}

}  // namespace
}  // namespace game::test
