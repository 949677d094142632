// The shop's catalogue in the shipped game: what a fresh install owns and shows, unlocking by each way,
// taps on equipped items, the stored forms, and the coin counter after the shop closes.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/EnumNames.h"
#include "game/Event/EventDispacher.h"
#include "game/Event/EventName.h"
#include "game/Player/StickManPart.h"
#include "game/Shop/ShopCatalogue.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Shop/ShopScreenFixture.h"
#include "game/Shop/ShopWeaponItem.h"
#include "game/Utils/PlayerPrefsX.h"

namespace game::test {
namespace {

using ShopCatalogue = ShopScreenTest;

// Entry 0 shows the tick and the equipped frame; every other entry its locked frame and the marker of its
// way of unlocking, and nothing else.
template <class Entry>
void ExpectFreshState(const std::vector<engine::Ref<Entry>>& entries, const std::string& family) {
    // An empty list would let the loop below pass without checking anything. A fatal check leaves
    // only this helper, so the calling test still goes on to its next family.
    ASSERT_FALSE(entries.empty()) << family;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = *entries[i];
        const std::string what = family + " " + catalogue::TypeName(e.Data.Type);
        // Ownership is judged by position alone, so this relies on the order that ExpectComplete
        // checks: the free item has to be entry 0.
        const bool first = i == 0;
        EXPECT_EQ(e._tickIcon->activeSelf(), first) << what;
        EXPECT_EQ(e._image->sprite(), first ? e._spriteUse : e._spriteLock) << what;
        // The `!first` part keeps every marker off entry 0 whatever its UnlockType. For the others
        // exactly the marker of their own type may show: a Gacha entry at i = 3 expects the ads
        // icon off, the gacha icon on and the special icon off.
        EXPECT_EQ(e._adsIcon->activeSelf(), !first && e.Data.UnlockType == ShopItemUnlockType::Video) << what;
        EXPECT_EQ(e._gachaIcon->activeSelf(), !first && e.Data.UnlockType == ShopItemUnlockType::Gacha)
            << what;
        EXPECT_EQ(e._specialIcon->activeSelf(),
                  !first && e.Data.UnlockType == ShopItemUnlockType::SpecialBonus)
            << what;
    }
}

// One entry per member of the family, in declaration order, the first being the one everybody owns.
template <class Type, class Entry>
void ExpectComplete(const std::vector<engine::Ref<Entry>>& entries) {
    // The table holds pairs of enum value and name, and `first` is the value. The sizes are
    // compared before the loop because members[i] is indexed by the entry's position and would run
    // past the table if the shop had more entries than the enum.
    const auto& members = engine::EnumNames<Type>::values;
    ASSERT_EQ(entries.size(), std::size(members));
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->Data.Type, members[i].first) << i;
}

// Completeness is checked before the look of each family, since ExpectFreshState takes entry 0 for
// the owned one. The weapons hang on the game special popup instead of the shop and are checked
// for completeness only.
TEST_F(ShopCatalogue, AFreshInstallOwnsEntryZeroOfEachTabAndShowsTheRestLocked) {
    StartOnHome();
    ShopPopup* shop = Shop();
    ASSERT_NE(shop, nullptr);
    ExpectComplete<LineType>(shop->shopLineItem);
    ExpectComplete<SkinType>(shop->shopSkinItem);
    ExpectComplete<HatType>(shop->shopHatItems);
    ExpectComplete<WeaponType>(ui->shopGameSpecialPopup->shopWeaponItem);
    ExpectFreshState(shop->shopLineItem, "line");
    ExpectFreshState(shop->shopSkinItem, "skin");
    ExpectFreshState(shop->shopHatItems, "hat");
    EXPECT_EQ(SectionSettings::GetListLineActives(), std::vector<LineType>{LineType::Line});
    EXPECT_EQ(SectionSettings::GetListSkinActives(), std::vector<SkinType>{SkinType::Normal});
    EXPECT_EQ(SectionSettings::GetListHatActives(), std::vector<HatType>{HatType::Normal});
    // The log is read last, so an error logged while the game starts, or while the settings above
    // are read, fails the test too.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Taps the same hat twice, first closing the advertisement early and then watching it. The stored
// list has to be unchanged in between, so the second tap must go through an advertisement again.
TEST_F(ShopCatalogue, AVideoHatIsUnlockedByOneWatchedAdAndWornEverywhereAtOnce) {
    Start();        // the first start plays level 1
    Advance(1.5f);  // the advertisements have loaded
    ASSERT_NE(Level(), nullptr);
    Press("GamePlay/BtnShop");
    SelectTab("TabHats");
    // The face is looked up before the hat is unlocked and the same pointer is read afterwards.
    // That shows the change reaching a stickman already in the level, with no reload.
    auto* face = Level()
                     ->transform()
                     ->Find("Ragdoll/Head/Face")
                     ->gameObject()
                     ->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(face, nullptr);

    Press("ShopPopup/Card/Hats/Hat1");
    CloseAdEarly();
    EXPECT_EQ(SectionSettings::GetListHatActives(), std::vector<HatType>{HatType::Normal}) << "a skipped ad";
    EXPECT_EQ(store().GetString("CurrentHatDataKey", ""), "");

    Press("ShopPopup/Card/Hats/Hat1");
    // The wait ends while the advertisement is still showing, so that WatchAd has one to finish.
    // The second count then runs three more seconds to catch another one opened late by the same
    // tap.
    EXPECT_EQ(AdsOpenedWithin(0.5f), 1);
    WatchAd();
    EXPECT_EQ(AdsOpenedWithin(3), 0) << "one advertisement, once";
    EXPECT_EQ(SectionSettings::GetListHatActives(), (std::vector<HatType>{HatType::Normal, HatType::Hat1}));
    // The equipped hat is stored under its enum name, not its number.
    EXPECT_EQ(store().GetString("CurrentHatDataKey", ""), "Hat1");
    EXPECT_EQ(face->AttachmentName(StickManPart::HatSlot), "hair/shop/Hat1");
    EXPECT_TRUE(Shop()->FindHat(HatType::Hat1)->_tickIcon->activeSelf());
    EXPECT_FALSE(Shop()->FindHat(HatType::Normal)->_tickIcon->activeSelf());

    Press("ShopPopup/Card/BtnClose");
    auto* head = Level()->transform()->Find("Ragdoll/Head")->gameObject()->GetComponent<StickManPart>();
    // The break handler is called directly with the head's own joint, so no force has to be
    // simulated. Afterwards the hat is an object of its own under HatPosition and the face slot is
    // empty, so it is not drawn twice.
    head->OnJointBreak(head->joint.get());
    ASSERT_EQ(head->HatPosition->childCount(), 1);
    EXPECT_EQ(head->HatPosition->GetChild(0)->gameObject()->name(), "Hat1");
    EXPECT_EQ(face->AttachmentName(StickManPart::HatSlot), "");
}

TEST_F(ShopCatalogue, ALockedGachaItemOpensTheGachaAndUnlocksNothing) {
    StartOnHome();
    Press("Home/BtnShop");
    SelectTab("TabHats");
    // The rest of the test only means something while Hat7 is a gacha item, so a change in the
    // catalogue data stops it here.
    ASSERT_EQ(Shop()->FindHat(HatType::Hat7)->Data.UnlockType, ShopItemUnlockType::Gacha);
    Press("ShopPopup/Card/Hats/Hat7");
    EXPECT_TRUE(Active("GachaPopup"));
    // Two seconds are run instead of one step, so an advertisement that opens with a delay is
    // caught as well.
    EXPECT_EQ(AdsOpenedWithin(2), 0);
    EXPECT_EQ(SectionSettings::GetListHatActives(), std::vector<HatType>{HatType::Normal});
    EXPECT_EQ(Shop()->CurrentHat->Data.Type, HatType::Normal);
}

// Runs the same checks after tapping the hat and after tapping the skin: whichever is tapped, both
// must end up owned and worn.
TEST_F(ShopCatalogue, EitherSpecialItemUnlocksAndEquipsBothWithTwoEvents) {
    for (const char* tapped : {"Hats/Hat3", "Skins/SkinSkin5"}) {
        SCOPED_TRACE(tapped);
        // Each pass starts again from cleared settings; otherwise the second would find both items
        // owned from the first. The lists are written empty, yet Normal is expected in them at the
        // end, because entry 0 counts as owned without being stored by the test.
        Restart([] {
            SectionSettings::SetFirstOpen(false);
            SectionSettings::SetListHatActives({});
            SectionSettings::SetListSkinActives({});
            SectionSettings::SetCurrentHatActive(HatType::Normal);
            SectionSettings::SetCurrentSkinActive(SkinType::Normal);
        });
        Advance(LoadingTime);
        int hatEvents = 0, skinEvents = 0;
        // The callbacks are named objects because RemoveListener is given the same ones as
        // AddListener. They hold references to counters that live for one pass only, so they must
        // be removed before the pass ends.
        Callback<> onHat([&] { ++hatEvents; }), onSkin([&] { ++skinEvents; });
        EventDispacher<>::AddListener(EventName::On_Hat_Changed, onHat);
        EventDispacher<>::AddListener(EventName::On_Skin_Changed, onSkin);
        Press("Home/BtnShop");
        // The tab follows from the path: "Hats/Hat3" selects TabHats, and "Skins/SkinSkin5"
        // selects TabSkins.
        SelectTab(std::string(tapped).starts_with("Hats") ? "TabHats" : "TabSkins");
        Press(std::string("ShopPopup/Card/") + tapped);
        EventDispacher<>::RemoveListener(EventName::On_Hat_Changed, onHat);
        EventDispacher<>::RemoveListener(EventName::On_Skin_Changed, onSkin);

        // One event per family, not at least one: equipping the pair twice, once for each item,
        // would give 2.
        EXPECT_EQ(hatEvents, 1);
        EXPECT_EQ(skinEvents, 1);
        EXPECT_EQ(SectionSettings::CurrentHatActive(), HatType::Hat3);
        EXPECT_EQ(SectionSettings::CurrentSkinActive(), SkinType::Skin5);
        EXPECT_EQ(SectionSettings::GetListHatActives(),
                  (std::vector<HatType>{HatType::Normal, HatType::Hat3}));
        EXPECT_EQ(SectionSettings::GetListSkinActives(),
                  (std::vector<SkinType>{SkinType::Normal, SkinType::Skin5}));
        EXPECT_EQ(AdsOpenedWithin(1), 0);
    }
}

// `tab` is the toggle name given to SelectTab and `entry` the path below ShopPopup/Card, so both
// must name the same family.
struct EquippedTap {
    const char* tab;
    const char* entry;
    int sounds;  // choice sounds the tap plays
};

class TappingTheEquippedItem : public ShopScreenTest, public testing::WithParamInterface<EquippedTap> {};

TEST_P(TappingTheEquippedItem, PlaysTheChoiceSoundOnlyForHatsAndLines) {
    StartOnHome();
    Press("Home/BtnShop");
    SelectTab(GetParam().tab);
    // The three stored lists are joined into one string, so a single comparison after the tap
    // notices a write to any of them.
    const std::string before = store().GetString("ListHatActivesKey", "") +
                               store().GetString("ListLineActivesKey", "") +
                               store().GetString("ListSkinActivesKey", "");
    int hats = 0, lines = 0, skins = 0;
    Callback<> onHat([&] { ++hats; }), onLine([&] { ++lines; }), onSkin([&] { ++skins; });
    EventDispacher<>::AddListener(EventName::On_Hat_Changed, onHat);
    EventDispacher<>::AddListener(EventName::On_Line_Changed, onLine);
    EventDispacher<>::AddListener(EventName::On_Skin_Changed, onSkin);
    // Opening the shop and switching tabs come before this, so sounds they made are dropped and
    // only those of the tap are counted.
    audio.ClearEvents();

    Press(std::string("ShopPopup/Card/") + GetParam().entry);
    EventDispacher<>::RemoveListener(EventName::On_Hat_Changed, onHat);
    EventDispacher<>::RemoveListener(EventName::On_Line_Changed, onLine);
    EventDispacher<>::RemoveListener(EventName::On_Skin_Changed, onSkin);

    EXPECT_EQ(ButtonSounds(), GetParam().sounds);
    // Counters only go up, so a sum of 0 means that none of the three events was sent.
    EXPECT_EQ(hats + lines + skins, 0) << "nothing changes";
    EXPECT_EQ(AdsOpenedWithin(1), 0);
    EXPECT_EQ(store().GetString("ListHatActivesKey", "") + store().GetString("ListLineActivesKey", "") +
                  store().GetString("ListSkinActivesKey", ""),
              before);
}

// The name of each case is the tab without its first three characters: "TabHats" becomes "Hats".
INSTANTIATE_TEST_SUITE_P(Entries, TappingTheEquippedItem,
                         testing::Values(EquippedTap{"TabHats", "Hats/Normal", 1},
                                         EquippedTap{"TabLines", "Lines/LineLine", 1},
                                         EquippedTap{"TabSkins", "Skins/SkinNormal", 0}),
                         [](const auto& info) { return std::string(info.param.tab).substr(3); });

// No tab is selected because the shop opens on the lines. Rope is owned but not worn at the start,
// so the tap has only to equip it.
TEST_F(ShopCatalogue, AnUnlockedItemIsEquippedWithoutAnAdvertisement) {
    StartOnHome([] { SectionSettings::SetListLineActives({LineType::Line, LineType::Rope}); });
    Press("Home/BtnShop");
    Press("ShopPopup/Card/Lines/LineRope");
    EXPECT_EQ(AdsOpenedWithin(1), 0);
    EXPECT_EQ(store().GetString("CurrentLineDataKey", ""), "Rope");
    EXPECT_EQ(Shop()->FindLine(LineType::Rope)->_image->sprite(),
              Shop()->FindLine(LineType::Rope)->_spriteUse);
    // An owned item that is not worn has a look of its own, _spriteActive, apart from _spriteUse
    // for the worn one and _spriteLock for a locked one.
    EXPECT_EQ(Shop()->FindLine(LineType::Line)->_image->sprite(),
              Shop()->FindLine(LineType::Line)->_spriteActive);
}

// The enum skips 7, so stored text must be matched by name. A number in the list is no name and
// has to be dropped.
TEST_F(ShopCatalogue, RainbowIsStoredByNameAsValueEightAndNoNameMeansSeven) {
    EXPECT_EQ(engine::EnumFromName<LineType>("Rainbow"), LineType::Rainbow);
    EXPECT_EQ(static_cast<int>(LineType::Rainbow), 8);
    for (const auto& [type, name] : engine::EnumNames<LineType>::values)
        EXPECT_NE(static_cast<int>(type), 7) << name;
    StartOnHome([] {
        // The list is written as raw strings because a typed list of LineType could not carry the
        // entry "7". Of the three strings, two lines must come back.
        PlayerPrefsX::SetStringArray("ListLineActivesKey", {"Line", "7", "Rainbow"});
        engine::PreferenceStore::Current().SetString("CurrentLineDataKey", "Rainbow");
    });
    EXPECT_EQ(Shop()->ListLineActives, (std::vector<LineType>{LineType::Line, LineType::Rainbow}));
    EXPECT_EQ(Shop()->CurrentLine->Data.Type, LineType::Rainbow);
    EXPECT_EQ(Shop()->CurrentLine->Data.MaterialPath, "Shop/Line/Rainbow");
}

TEST_F(ShopCatalogue, TheCoinCounterComesBackOnlyAfterAShopOpenedFromHome) {
    StartOnHome();
    Press("Home/BtnShop");
    EXPECT_FALSE(Active("CoinsGroup"));
    Press("ShopPopup/Card/BtnClose");
    EXPECT_TRUE(Active("CoinsGroup")) << "opened from home";

    // The second half opens the same shop from inside a level. The wait covers the fade, and the
    // check on GamePlay makes sure the level is really there before its shop button is pressed.
    Press("Home/BtnPlay");
    Advance(FadeTime + 0.5f);
    ASSERT_TRUE(Active("GamePlay"));
    Press("GamePlay/BtnShop");
    EXPECT_FALSE(Active("CoinsGroup"));
    Press("ShopPopup/Card/BtnClose");
    EXPECT_FALSE(Active("CoinsGroup")) << "opened from a level";
    // Confirms that the shop did close, so the hidden counter is not just the effect of a shop
    // still open.
    EXPECT_FALSE(Active("ShopPopup"));
}

}  // namespace
}  // namespace game::test
