// A room at play: coins over time and their collection, taps on furniture, the pet and the floor.
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/UI/Room/MovingZone.h"
#include "game/UI/Room/RoomFixture.h"

namespace game::test {
namespace {

constexpr int kSofa = 110, kTable = 120, kCat = 160;

// An icon counts only once its five minutes are complete, so 12 minutes give 2 and 99 give 19. 105
// minutes would make 21, which the cap cuts to 20. A negative span, from a clock set back, gives
// 0.
TEST(RoomCoins, OneIconPerFiveMinutesUpToTwenty) {
    struct Row {
        long long minutes;
        int icons;
    };
    for (Row row :
         {Row{12, 2}, Row{104, 20}, Row{105, 20}, Row{7 * 60, 20}, Row{99, 19}, Row{4, 0}, Row{-30, 0}})
        EXPECT_EQ(Room::CoinIconsFor(row.minutes), row.icons) << row.minutes << " minutes";
}

class RoomPlay : public RoomTest {
  protected:
    // Set in the constructor so that the flag is in place before a test calls OpenRoom.
    RoomPlay() { holdCharacter = true; }
    // The character stands still out of the coins' way unless a test moves it.
    void HoldCharacter() { character()->GetComponent<engine::CircleCollider2D>()->SetEnabled(false); }
    engine::SceneObject* character() { return room()->Player->gameObject(); }
    // Taps aim at the middle of the collider's bounds, because an item's transform position need
    // not lie in the middle of its collider.
    engine::Vec3 CentreOf(RoomItem* item) {
        engine::Rect b = item->gameObject()->GetComponent<engine::Collider2D>()->bounds();
        engine::Vec2 c = b.Center();
        return {c.x, c.y, 0};
    }
    const std::string& Playing() { return room()->Player->CurrentAnimationName(0); }
};

TEST_F(RoomPlay, EachRunOfTheGeneratorAddsIconsForTheTimeSinceTheLastCollection) {
    OpenRoom(0, 5, 12);
    HoldCharacter();
    EXPECT_EQ(CoinIcons(), 2);
    // Nothing was collected, so the second run still finds 12 minutes since the last collection
    // and adds 2 more to the 2 lying there. The extra 0.2 s makes sure that the timer has fired.
    Advance(Room::CoinTimerSeconds + 0.2f);
    EXPECT_EQ(CoinIcons(), 4) << "icons already lying there stay";
}

TEST_F(RoomPlay, ARoomLeftOpenForHoursHoldsTwentyIconsAtMost) {
    OpenRoom(0, 5, 7 * 60);
    HoldCharacter();
    EXPECT_EQ(CoinIcons(), 20);
    // Seven hours would be 84 icons uncapped. Three further runs check that the cap covers the
    // icons already on the floor and not just those of one run.
    Advance(3 * Room::CoinTimerSeconds + 0.2f);
    EXPECT_EQ(CoinIcons(), 20);
}

TEST_F(RoomPlay, WalkingOverAnIconCollectsItAndRestartsTheClock) {
    OpenRoom(10, 5, 12);
    HoldCharacter();
    ASSERT_EQ(CoinIcons(), 2);
    // Found once and used for both collections: icons[1] is still lying there after icons[0] has
    // been collected.
    auto icons = h().scene().FindObjectsOfType<RoomCoinCollision>();
    character()->GetComponent<engine::CircleCollider2D>()->SetEnabled(true);
    character()->transform()->SetPosition(icons[0]->transform()->position());
    Step(3);
    EXPECT_EQ(CoinIcons(), 1);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 11);
    // Exact equality works because the test's clock moves only by MoveClock.
    EXPECT_EQ(SectionSettings::RoomCoinLastClaimed(), DateTime::Now());
    // Switched off again before the timer runs, or the character could pick up icons that the next
    // checks count.
    HoldCharacter();

    Advance(Room::CoinTimerSeconds + 0.2f);
    EXPECT_EQ(CoinIcons(), 1) << "nothing new within five minutes of a collection";
    character()->GetComponent<engine::CircleCollider2D>()->SetEnabled(true);
    character()->transform()->SetPosition(icons[1]->transform()->position());
    Step(3);
    EXPECT_EQ(CoinIcons(), 0) << "the lying icon is still collected";
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 12);
    HoldCharacter();

    // The clock has not moved since the second collection, so these five minutes are worth exactly
    // one icon.
    MoveClock(5);
    Advance(Room::CoinTimerSeconds + 0.2f);
    EXPECT_EQ(CoinIcons(), 1);
}

// After 2 h away the floor holds 20; the player collects 2 and leaves. The other 18 are the player's: they
// lie there when the room is shown again, after closing the screen and after a relaunch.
TEST_F(RoomPlay, IconsNotCollectedLieThereAgainAfterClosingAndRelaunching) {
    holdCharacter = true;
    OpenRoom(10, 5, 120);
    ASSERT_EQ(CoinIcons(), 20);
    // One icon at a time, moved aside first: icons may lie on top of each other.
    auto collectOne = [this] {
        auto icons = h().scene().FindObjectsOfType<RoomCoinCollision>();
        icons[0]->transform()->SetPosition({40, 40, 0});
        // The icon and the character are both in place before the next Step, so the overlap
        // happens at the cleared spot and takes one icon.
        character()->GetComponent<engine::CircleCollider2D>()->SetEnabled(true);
        character()->transform()->SetPosition({40, 40, 0});
        Step(3);
        HoldCharacter();
    };
    collectOne();
    collectOne();
    ASSERT_EQ(CoinIcons(), 18);
    ASSERT_EQ(SectionSettings::NumberOfCoin(), 12);
    auto reopen = [this] {
        Press("Home/BtnRoom");
        ASSERT_TRUE(h().RunUntil([&] { return popup->currentRoom != nullptr; }, 2));
        HoldCharacter();
        Advance(0.8f);
    };
    Press("RoomPopup/BtnBack");
    Advance(1);
    ASSERT_FALSE(Active("RoomPopup"));
    reopen();
    EXPECT_EQ(CoinIcons(), 18) << "closing the screen lost none";

    Restart([] { SectionSettings::SetFirstOpen(false); });
    Advance(LoadingTime);
    // The restart replaces the ui, and reopen() waits on popup->currentRoom, so popup has to be
    // fetched again first.
    popup = ui->roomPopup.get();
    reopen();
    EXPECT_EQ(CoinIcons(), 18) << "a relaunch lost none";
    // The clock has stood still since the last collection, so these runs find zero minutes and add
    // nothing to the restored 18.
    Advance(3 * Room::CoinTimerSeconds);
    EXPECT_EQ(CoinIcons(), 18) << "and they are not paid twice";
    collectOne();
    EXPECT_EQ(CoinIcons(), 17);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 13);
}

TEST_F(RoomPlay, AClockBehindTheLastCollectionMakesNoIconsUntilFiveMinutesPastIt) {
    // The last collection lies 30 minutes ahead of the clock. Moving on by 34 minutes gets 4
    // minutes past it, still too few; one more makes 5 and earns an icon.
    OpenRoom(0, 5, -30);
    HoldCharacter();
    EXPECT_EQ(CoinIcons(), 0);
    MoveClock(34);
    Advance(Room::CoinTimerSeconds + 0.2f);
    EXPECT_EQ(CoinIcons(), 0);
    MoveClock(1);
    Advance(Room::CoinTimerSeconds + 0.2f);
    EXPECT_EQ(CoinIcons(), 1);
}

TEST_F(RoomPlay, TheFocusedSofaOrPetTappedAgainDoesNothing) {
    OpenRoom(0, 5);
    HoldCharacter();
    TapWorld(CentreOf(Item(kSofa)));
    // The focus changes at the tap, while the character first has to walk over, hence the wait of
    // up to 8 s for "sit".
    ASSERT_EQ(room()->currentItem(), Item(kSofa));
    ASSERT_TRUE(h().RunUntil([&] { return Playing() == "sit"; }, 8)) << "the character sits down";
    TapWorld(CentreOf(Item(kSofa)));
    Step();
    EXPECT_EQ(Playing(), "sit");

    RoomItem* cat = Item(kCat);
    TapWorld(cat->transform()->position() + engine::Vec3{0, 0.1f, 0});
    ASSERT_EQ(room()->currentItem(), cat);
    EXPECT_EQ(cat->petSkeleton->CurrentAnimationName(0), "love");
    ASSERT_TRUE(h().RunUntil([&] { return Playing() == "love"; }, 8)) << "the character plays with the pet";
    TapWorld(cat->transform()->position() + engine::Vec3{0, 0.1f, 0});
    Step();
    EXPECT_EQ(Playing(), "love");
}

TEST_F(RoomPlay, APlainItemReactsToEveryTap) {
    OpenRoom(0, 5);
    HoldCharacter();
    RoomItem* table = Item(kTable);
    TapWorld(CentreOf(table));
    // Both taps play an animation named "click", so the name cannot show a replay. The track entry
    // is kept to compare: a different entry means that the animation was started again.
    auto first = table->skeletonAnimation->GetCurrent(0);
    EXPECT_EQ(table->skeletonAnimation->CurrentAnimationName(0), "click");
    Advance(0.6f);
    TapWorld(CentreOf(table));
    EXPECT_EQ(table->skeletonAnimation->CurrentAnimationName(0), "click");
    EXPECT_NE(table->skeletonAnimation->GetCurrent(0), first) << "played again";
    EXPECT_EQ(room()->currentItem(), nullptr) << "a plain item never takes the focus";
}

TEST_F(RoomPlay, AFloorTapWalksTheCharacterThereOverTheFloor) {
    OpenRoom(0, 5);
    HoldCharacter();
    engine::Vec3 target = room()->idlePos[1]->position();
    character()->transform()->SetPosition(room()->idlePos[3]->position());
    TapWorld(target);
    Step();
    EXPECT_EQ(Playing(), "walk");
    bool onFloor = true;
    // Doubles as a probe: RunUntil calls it while the character walks, and onFloor stays false
    // once a sampled position has no MovingZone collider under it.
    auto arrived = [&] {
        engine::Vec3 at = character()->transform()->position();
        bool inside = false;
        for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({at.x, at.y}))
            inside |= c->gameObject()->GetComponent<MovingZone>() != nullptr;
        onFloor &= inside;
        return std::abs(at.x - target.x) < 0.02f && std::abs(at.y - target.y) < 0.02f;
    };
    ASSERT_TRUE(h().RunUntil(arrived, 10));
    EXPECT_TRUE(onFloor) << "the walk stays on the floor";
    Advance(0.2f);
    // Either animation is accepted, since a character at rest may be doing one or the other.
    EXPECT_TRUE(Playing() == "idle" || Playing() == "wave");
}

}  // namespace
}  // namespace game::test
