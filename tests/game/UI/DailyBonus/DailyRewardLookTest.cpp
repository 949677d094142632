// What a player sees of the daily reward, drawn headless into the temporary folder for a person to look
// at: day 1 of a fresh install, the middle of the week, and the day after day 7.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"
#include "game/UI/DailyBonus/DailyRewardFixture.h"

namespace game::test {
namespace {

class DailyRewardLook : public DailyRewardTest {
  protected:
    void SaveFrame(const std::string& name) {
        const std::string file = (engine::test::LookFile("ragfling_" + name + ".png")).string();
        EXPECT_TRUE(engine::ImageIO::SavePng(
            file, h().scene().System<engine::RenderSystem>().RenderImage(1080, 1920)))
            << name;
    }
    void OpenAndSave(const std::string& name) {
        engine::Random::SetSeed(5);
        Press("Home/BtnDailyReward");
        Advance(1);
        ASSERT_TRUE(Active("DailyReward"));
        SaveFrame(name);
    }
};

TEST_F(DailyRewardLook, DayOne) {
    SetLocal(2024, 3, 5, 10, 0, 0);
    StartOnHome();
    SaveFrame("daily_home_badge");
    OpenAndSave("daily_day1");
}

TEST_F(DailyRewardLook, MidWeek) {
    SetLocal(2024, 3, 9, 10, 0, 0);
    StartOnHome(Claimed(3, "2024-03-08T00:00:01.0000000"));
    OpenAndSave("daily_midweek");
    Press("DailyReward/Card/Days/Day4");
    Advance(0.1f);
    SaveFrame("daily_midweek_flight");
    Advance(2);
    SaveFrame("daily_midweek_claimed");
}

TEST_F(DailyRewardLook, AfterDaySeven) {
    SetLocal(2024, 3, 9, 10, 0, 0);
    StartOnHome(Claimed(7, "2024-03-08T00:00:01.0000000"));
    OpenAndSave("daily_after_day7");
}

}  // namespace
}  // namespace game::test
