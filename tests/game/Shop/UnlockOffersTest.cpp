// The two offers of a still-locked video item in the shipped game: the popup after some level loads and
// the offer button of the screens; what they draw, what they give, and when they stay away.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/reflect/EnumNames.h"
#include "game/Shop/ShopScreenFixture.h"
#include "game/Shop/ShopUnlockItem.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/UI/ListLevel/ListLevelBonus.h"

namespace game::test {
namespace {

// Values come out in the order of the enum's table, so the item owned from the start is first, as
// in a stored list.
template <class Type>
std::vector<Type> All() {
    std::vector<Type> out;
    for (const auto& [type, name] : engine::EnumNames<Type>::values) out.push_back(type);
    return out;
}

// Every item of the family but the locked ones of `way` left out (entry 0 stays owned).
template <class Type>
std::vector<Type> AllBut(const std::vector<Type>& keepLocked) {
    // The order of the family is kept and only the listed items are dropped.
    // AllBut<SkinType>({SkinType::Skin5}) returns every skin except Skin5, including Normal.
    std::vector<Type> out;
    for (Type type : All<Type>())
        if (std::find(keepLocked.begin(), keepLocked.end(), type) == keepLocked.end()) out.push_back(type);
    return out;
}

// Reaches the popup and the in-level button of the running game and lets a test repeat their draws
// without loading levels. Both family helpers make a new draw when called, so they change the
// offer they report on.
class UnlockOffers : public ShopScreenTest {
  protected:
    ShopUnlockItem* Popup() { return ui->shopUnlockItem.get(); }
    UnlockRandomItem* HudOffer() {
        return Find("GamePlay/UnlockRandomItem")->GetComponent<UnlockRandomItem>();
    }
    // The family the popup offers after CanOpen and OnOpen: 0 line, 1 hat, 2 skin, -1 none.
    int PopupFamily() {
        // CanOpen is more than a question: it also draws the item, which is why one test below
        // reads _currentHatItem straight after it. It has to run before OnOpen, which shows that
        // draw.
        if (!Popup()->CanOpen()) return -1;
        Popup()->OnOpen();
        const int family = Popup()->_currentHatItem    ? UnlockRandomItem::kHat
                           : Popup()->_currentLineItem ? UnlockRandomItem::kLine
                           : Popup()->_currentSkinItem ? UnlockRandomItem::kSkin
                                                       : -1;
        // The popup is closed again in every round, so hundreds of draws in a row each start from
        // a closed popup.
        Popup()->OnClose();
        return family;
    }
    // The family the offer button draws: 0 line, 1 hat, 2 skin, -1 when it hides.
    int ButtonFamily() {
        UnlockRandomItem* offer = HudOffer();
        // Draws afresh and shows or hides the button accordingly, so the active flag tells whether
        // anything was left to offer. A visible button with neither a line nor a hat is reported
        // as a skin.
        offer->TryGetRandomItem();
        if (!offer->gameObject()->activeSelf()) return -1;
        return offer->_currentLineItem  ? UnlockRandomItem::kLine
               : offer->_currentHatItem ? UnlockRandomItem::kHat
                                        : UnlockRandomItem::kSkin;
    }
};

// One level load and whether the popup should follow it.
struct OfferLevel {
    int level;
    bool opens;
};

class OfferAfterLoading : public UnlockOffers, public testing::WithParamInterface<OfferLevel> {};

// The popup is still closed at 0.4 s and open at 0.6 s. The decline button is checked 3.4 s after
// loading, about 2.9 s after opening, when its scale is still 0, and again at 4.2 s, which leaves
// it time to grow to full size.
TEST_P(OfferAfterLoading, OpensHalfASecondAfterLevelThreeAndEveryFifthAfterIt) {
    Start();
    controller->LoadLevel(GetParam().level);
    Advance(0.4f);
    EXPECT_FALSE(Active("ShopUnlockItem"));
    Advance(0.2f);
    ASSERT_EQ(Active("ShopUnlockItem"), GetParam().opens);
    // The rows that expect no popup end here, as the buttons below belong to an open one.
    if (!GetParam().opens) return;
    engine::Transform* decline = Find("ShopUnlockItem/Card/BtnLoseIt")->transform();
    EXPECT_EQ(decline->localScale().x, 0);
    Advance(2.8f);
    EXPECT_EQ(decline->localScale().x, 0) << "the decline button waits 3 s";
    Advance(0.8f);
    EXPECT_NEAR(decline->localScale().x, 1, 1e-4f);
    Press("ShopUnlockItem/Card/BtnLoseIt");
    EXPECT_FALSE(Active("ShopUnlockItem"));
    // Three is one owned item in each family: the hat Normal, the line Line and the skin Normal.
    EXPECT_EQ(SectionSettings::GetListHatActives().size() + SectionSettings::GetListLineActives().size() +
                  SectionSettings::GetListSkinActives().size(),
              3u)
        << "declined: nothing given";
}

// The popup is due when level - 3 is a multiple of 5: 13 gives 10 and opens, while 24 gives 21 and
// does not. Level 5 shows that the count starts from 3 and not from 0.
INSTANTIATE_TEST_SUITE_P(Levels, OfferAfterLoading,
                         testing::Values(OfferLevel{3, true}, OfferLevel{5, false}, OfferLevel{8, true},
                                         OfferLevel{13, true}, OfferLevel{23, true}, OfferLevel{24, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(UnlockOffers, WithEveryVideoItemUnlockedNeitherOfferShows) {
    Start([] {
        // Gacha and special items stay locked: the offers never give those away.
        SectionSettings::SetListLineActives(AllBut<LineType>({LineType::Musical, LineType::Rainbow}));
        SectionSettings::SetListSkinActives(AllBut<SkinType>({SkinType::Skin5}));
        SectionSettings::SetListHatActives(
            AllBut<HatType>({HatType::Hat3, HatType::Hat7, HatType::Hat10, HatType::Hat22, HatType::Hat24}));
    });
    EXPECT_FALSE(Active("GamePlay/UnlockRandomItem"));
    // Both levels would open the popup if a video item were left, and one second is well past its
    // half-second delay, so its absence comes from the empty choice alone.
    for (int level : {3, 8}) {
        controller->LoadLevel(level);
        Advance(1);
        EXPECT_FALSE(Active("ShopUnlockItem")) << level;
    }
    // The button is made to draw once more, to show that it stays hidden after a new attempt and
    // not only after the first.
    EXPECT_EQ(ButtonFamily(), -1);
}

// Unlike the test before, nothing at all is locked here, so each family is empty of candidates of
// any kind. CanOpen is asked directly first, and then level 8 is loaded to check the usual path.
TEST_F(UnlockOffers, WithEverythingUnlockedNeitherOfferShows) {
    Start([] {
        SectionSettings::SetListLineActives(All<LineType>());
        SectionSettings::SetListSkinActives(All<SkinType>());
        SectionSettings::SetListHatActives(All<HatType>());
    });
    EXPECT_FALSE(Active("GamePlay/UnlockRandomItem"));
    EXPECT_FALSE(Popup()->CanOpen());
    controller->LoadLevel(8);
    Advance(1);
    EXPECT_FALSE(Active("ShopUnlockItem"));
}

// One state of the catalogue and the number of times each family should be offered. `name` becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct PopupDraw {
    const char* name;
    bool linesDone, hatsDone, skinsDone;  // every video item of the family unlocked
    int lines, hats, skins;               // offers out of 400, within 10 % where a coin is tossed
};

class PopupChoice : public UnlockOffers, public testing::WithParamInterface<PopupDraw> {};

TEST_P(PopupChoice, OffersTheLineOrTheHatAndTheSkinOnlyWhenItIsAlone) {
    const PopupDraw& row = GetParam();
    Start([&] {
        if (row.linesDone)
            SectionSettings::SetListLineActives(AllBut<LineType>({LineType::Musical, LineType::Rainbow}));
        if (row.skinsDone) SectionSettings::SetListSkinActives(AllBut<SkinType>({SkinType::Skin5}));
        if (row.hatsDone)
            SectionSettings::SetListHatActives(AllBut<HatType>(
                {HatType::Hat3, HatType::Hat7, HatType::Hat10, HatType::Hat22, HatType::Hat24}));
    });
    // Seeded after Start, so random numbers used while the game starts cannot shift the sequence
    // and the 400 draws are the same on each run.
    engine::Random::SetSeed(7);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 400; ++i) {
        const int family = PopupFamily();
        // A family of -1 must stop the test here, because it would index in front of counts.
        ASSERT_GE(family, 0);
        ++counts[family];
    }
    // A fair coin tossed 400 times has a standard deviation of 10, so a margin of 40 is four of
    // them. The skin is never part of a toss, so its count has to match exactly.
    EXPECT_NEAR(counts[UnlockRandomItem::kLine], row.lines, 40);
    EXPECT_NEAR(counts[UnlockRandomItem::kHat], row.hats, 40);
    EXPECT_EQ(counts[UnlockRandomItem::kSkin], row.skins);
}

// With all families open, line and hat share the draws. Once the skins are done the hat is
// expected every time, though lines are left, and once the hats are done the line is, though skins
// are left. The skin gets its turn only when both others are finished.
INSTANTIATE_TEST_SUITE_P(Families, PopupChoice,
                         testing::Values(PopupDraw{"AllThree", false, false, false, 200, 200, 0},
                                         PopupDraw{"HatsAndLines", false, false, true, 0, 400, 0},
                                         PopupDraw{"LinesAndSkins", false, true, false, 400, 0, 0},
                                         PopupDraw{"OnlySkins", true, true, false, 0, 0, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockOffers, TheButtonDrawsOnlyAmongFamiliesWithVideoItemsLeft) {
    Start();
    ShopPopup* shop = Shop();
    engine::Random::SetSeed(11);
    // All lines unlocked; the hats left are gacha and special ones only.
    shop->ListLineActives = All<LineType>();
    // The lists are set on the running shop itself, not through the settings, so the next draw
    // sees them without a restart.
    shop->ListHatActives =
        AllBut<HatType>({HatType::Hat3, HatType::Hat7, HatType::Hat10, HatType::Hat22, HatType::Hat24});
    std::set<int> drawn;
    // A set keeps one copy of each result, so a single hidden draw in the hundred would add -1 and
    // break the comparison.
    for (int i = 0; i < 100; ++i) drawn.insert(ButtonFamily());
    EXPECT_EQ(drawn, std::set<int>{UnlockRandomItem::kSkin}) << "the button never hides while a skin is left";
    ASSERT_NE(HudOffer()->_icon->sprite(), nullptr);
    EXPECT_EQ(HudOffer()->_icon->sprite()->name, HudOffer()->_currentSkinItem->Data.IconUnlockPath);

    // Only Skin5 is still locked among the skins, and as a special item it cannot be offered, so
    // the button has nothing left and hides.
    shop->ListSkinActives = AllBut<SkinType>({SkinType::Skin5});
    EXPECT_EQ(ButtonFamily(), -1);
    EXPECT_FALSE(Active("GamePlay/UnlockRandomItem"));
}

// Leaves exactly two video items, Hat1 and Hat2; the other locked hats are gacha or special. Once
// one is given, both offers have a single candidate.
TEST_F(UnlockOffers, AnItemThePopupGaveIsNeverOfferedAgain) {
    Start([] {
        SectionSettings::SetListLineActives(All<LineType>());
        SectionSettings::SetListSkinActives(All<SkinType>());
        SectionSettings::SetListHatActives(
            AllBut<HatType>({HatType::Hat1, HatType::Hat2, HatType::Hat3, HatType::Hat7, HatType::Hat10,
                             HatType::Hat22, HatType::Hat24}));
    });
    Advance(1.5f);  // the advertisements have loaded
    controller->LoadLevel(3);
    Advance(0.6f);
    ASSERT_TRUE(Active("ShopUnlockItem"));
    ASSERT_TRUE(Popup()->_currentHatItem);
    // The draw is not seeded, so either hat may come up. The one still to be offered is worked out
    // from the one given.
    const HatType given = Popup()->_currentHatItem->Data.Type;
    const HatType other = given == HatType::Hat1 ? HatType::Hat2 : HatType::Hat1;
    Press("ShopUnlockItem/Card/BtnGetIt");
    WatchAd();

    EXPECT_FALSE(Active("ShopUnlockItem"));
    EXPECT_EQ(SectionSettings::CurrentHatActive(), given);
    ASSERT_TRUE(Active("GamePlay/UnlockRandomItem")) << "the in-level offer drew again";
    ASSERT_TRUE(HudOffer()->_currentHatItem);
    EXPECT_EQ(HudOffer()->_currentHatItem->Data.Type, other);
    // If the given hat were still among the candidates and drawn evenly, thirty draws would miss
    // it about once in a billion, so repeating the draw makes a stale list show up.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Popup()->CanOpen());
        EXPECT_EQ(Popup()->_currentHatItem->Data.Type, other);
        EXPECT_EQ(ButtonFamily(), UnlockRandomItem::kHat);
        EXPECT_EQ(HudOffer()->_currentHatItem->Data.Type, other);
    }
}

TEST_F(UnlockOffers, TheButtonGrantsItsItemAfterAWatchedAdAndHides) {
    Start();
    Advance(1.5f);
    ASSERT_TRUE(Active("GamePlay/UnlockRandomItem"));
    UnlockRandomItem* offer = HudOffer();
    Press("GamePlay/UnlockRandomItem");
    CloseAdEarly();
    EXPECT_TRUE(Active("GamePlay/UnlockRandomItem")) << "a skipped ad leaves the offer";
    EXPECT_EQ(SectionSettings::GetListHatActives().size() + SectionSettings::GetListLineActives().size() +
                  SectionSettings::GetListSkinActives().size(),
              3u);
    // The family is noted before the second tap. The offer is not seeded, so any of the three may
    // be up, and the item is read from the hidden button afterwards, which still holds it.
    const bool line = offer->_currentLineItem, hat = offer->_currentHatItem;
    Press("GamePlay/UnlockRandomItem");
    WatchAd();
    EXPECT_FALSE(Active("GamePlay/UnlockRandomItem"));
    if (line)
        EXPECT_EQ(SectionSettings::CurrentLineActive(), offer->_currentLineItem->Data.Type);
    else if (hat)
        EXPECT_EQ(SectionSettings::CurrentHatActive(), offer->_currentHatItem->Data.Type);
    else
        EXPECT_EQ(SectionSettings::CurrentSkinActive(), offer->_currentSkinItem->Data.Type);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Walks through the screens in the order a player can reach them and checks each button right
// after its screen opens.
TEST_F(UnlockOffers, EveryScreenWithAnOfferButtonDrawsItsOwnWhenItOpens) {
    Start();
    EXPECT_TRUE(Active("GamePlay/UnlockRandomItem")) << "the in-level controls";
    Press("GamePlay/BtnShop");
    EXPECT_TRUE(Active("ShopPopup/Card/UnlockRandomItem")) << "the shop";
    Press("ShopPopup/Card/BtnClose");
    WinLevel();
    EXPECT_TRUE(Active("WinPopup/UnlockRandomItem")) << "the win screen";
    auto* win = Find("WinPopup/UnlockRandomItem")->GetComponent<UnlockRandomItem>();
    ASSERT_NE(win->_icon->sprite(), nullptr);
    // The win screen has a component of its own, so an offer drawn there is not simply the
    // in-level one shown again.
    EXPECT_NE(win, HudOffer());

    Press("WinPopup/BtnHome");
    Advance(FadeTime + 0.6f);
    Press("Home/BtnSelectLevel");
    Advance(FadeTime + 0.6f);
    ASSERT_TRUE(Active("ListLevel"));
    EXPECT_TRUE(Active("ListLevel/UnlockRandomItem")) << "the level list";
    // The bonus list is opened by a direct call instead of a button, and one step is run before
    // its state is read.
    ui->listLevelBonus->OnOpen(false, false);
    Step();
    ASSERT_TRUE(Active("ListLevelBonus"));
    EXPECT_TRUE(Active("ListLevelBonus/UnlockRandomItem")) << "the bonus list";
}

// Hat1 is the only video item left at the start, so granting it empties the choice. The button
// must then hide while the list stays open, without the screen being opened again.
TEST_F(UnlockOffers, TheLevelListsOfferHidesOnceEveryVideoItemIsUnlocked) {
    StartOnHome([] {
        SectionSettings::SetListLineActives(AllBut<LineType>({LineType::Musical, LineType::Rainbow}));
        SectionSettings::SetListSkinActives(AllBut<SkinType>({SkinType::Skin5}));
        SectionSettings::SetListHatActives(AllBut<HatType>(
            {HatType::Hat1, HatType::Hat3, HatType::Hat7, HatType::Hat10, HatType::Hat22, HatType::Hat24}));
    });
    Press("Home/BtnSelectLevel");
    Advance(FadeTime + 0.6f);
    ASSERT_TRUE(Active("ListLevel/UnlockRandomItem"));
    Press("ListLevel/UnlockRandomItem");
    WatchAd();
    EXPECT_EQ(SectionSettings::CurrentHatActive(), HatType::Hat1) << "the one video item left";
    EXPECT_FALSE(Active("ListLevel/UnlockRandomItem"));
}

}  // namespace
}  // namespace game::test
