// A catalogue edited by hand: an item without an entry, stored names the game does not know, and an empty
// stored list. The shop says what is missing once, goes on with the family's first entry, and never loses
// what the player owns.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/TempAssets.h"
#include "engine/testing/Harness.h"
#include "game/Player/StickManPart.h"
#include "game/Shop/ShopPopup.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/PlayerPrefsX.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {
namespace {

// A shop of one line, one skin and three hats (no Hat5), a head wearing the hat and an offer button.
constexpr const char* kScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Shop", "id": "shop", "active": false, "components": [{"type": "RectTransform"},
            {"type": "ShopPopup", "shopLineItem": ["#line"], "shopSkinItem": ["#skin"],
             "shopHatItems": ["#hat0", "#hat1", "#hat6"]}],
         "children": [
            {"name": "Line", "id": "line", "components": [{"type": "RectTransform"},
                {"type": "ShopLineItem", "Data": {"Type": "Line", "MaterialPath": "solid"}}]},
            {"name": "Skin", "id": "skin", "components": [{"type": "RectTransform"},
                {"type": "ShopSkinItem", "Data": {"Type": "Normal", "SkinColor": "#ffffff"}}]},
            {"name": "Hat0", "id": "hat0", "components": [{"type": "RectTransform"},
                {"type": "ShopHatItem", "Data": {"Type": "Normal", "AttachmentName": "", "HatTemplatePath": ""}}]},
            {"name": "Hat1", "id": "hat1", "components": [{"type": "RectTransform"},
                {"type": "ShopHatItem", "Data": {"Type": "Hat1", "AttachmentName": "hair/shop/Hat1"}}]},
            {"name": "Hat6", "id": "hat6", "components": [{"type": "RectTransform"},
                {"type": "ShopHatItem", "Data": {"Type": "Hat6", "UnlockType": "Gacha",
                                                 "AttachmentName": "hair/shop/Hat6"}}]}]},
        {"name": "Offer", "id": "offer", "components": [{"type": "RectTransform"}, {"type": "UnlockRandomItem"}]}]},
    {"name": "UIController", "components": [{"type": "UIController", "shopPopup": "#shop"}]},
    {"name": "Head", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Head"},
        {"type": "ShopListenEvent", "_dataType": "Hat", "_skeltonAnimation": "#head:SkeletonAnimation"}],
     "id": "head"}
]})";

// The attachment names must equal those in the shop's hat entries, or a chosen hat could not be
// shown on the head. There is no attachment for Hat5 either.
constexpr const char* kHead =
    R"({"bones": [{"name": "root"}], "slots": [{"name": "hat-shop", "bone": "root"}],
    "skins": {"default": {"attachments": {"hat-shop": {
        "hair/shop/Hat1": {"shape": "Box", "size": [0.4, 0.2]},
        "hair/shop/Hat6": {"shape": "Box", "size": [0.4, 0.3]}}}}}})";

// Gives each test its own preference store and asset folder. The constructor does not load the
// scene, so a test can first write the preferences that an earlier run would have left and then
// call Boot to see how the shop deals with them.
class CatalogueGap : public testing::Test {
  protected:
    CatalogueGap() {
        engine::PreferenceStore::SetCurrent(&store);
        assets.Write("Skeletons/Head.json", kHead);
    }
    // The store is a member and goes away with the fixture, so the global pointer to it is cleared
    // before that happens.
    ~CatalogueGap() override { engine::PreferenceStore::SetCurrent(nullptr); }

    // The shop object starts inactive, so it is reached through the reference that the
    // UIController holds. One frame is run before anything is looked up, so that the components
    // have started.
    void Boot() {
        assets.Write("Scenes/Shop.json", kScene);
        ASSERT_TRUE(engine::SceneLoader::LoadScene(h.scene(), "Scenes/Shop"));
        h.Step();
        shop = UIController::instance->shopPopup.get();
        head = h.scene().Find("Head")->GetComponent<engine::SkeletonAnimation>();
    }
    // Counts log lines at error level that contain the text; warnings and plain messages with the
    // same text are not counted.
    int Errors(const std::string& containing) {
        int n = 0;
        for (const engine::LogLine& line : h.log().Lines())
            n += line.level == engine::LogLevel::Error && line.text.find(containing) != std::string::npos;
        return n;
    }

    // The store and the assets are declared before the harness, so they are destroyed after it and
    // outlast the scene objects that use them.
    engine::PreferenceStore store;
    engine::test::TempAssets assets;
    engine::Harness h;
    ShopPopup* shop = nullptr;
    engine::SkeletonAnimation* head = nullptr;
};

TEST_F(CatalogueGap, AnItemWithoutAnEntryIsNamedOnceAndTheFirstEntryStandsIn) {
    // Must come before Boot, since the point is what the shop does when it finds this name already
    // stored.
    SectionSettings::SetCurrentHatActive(HatType::Hat5);  // stored by an earlier catalogue
    Boot();
    EXPECT_EQ(Errors("Hat5"), 1);
    // Normal stands in because its entry comes first in the shop's list of hats.
    EXPECT_EQ(shop->CurrentHat->Data.Type, HatType::Normal);
    EXPECT_EQ(head->AttachmentName(StickManPart::HatSlot), "");

    shop->ChangeHat(HatType::Hat1);
    EXPECT_EQ(head->AttachmentName(StickManPart::HatSlot), "hair/shop/Hat1");
    shop->ChangeHat(HatType::Hat5);
    EXPECT_FALSE(shop->IsHatTypeBonusAndCoin(HatType::Hat5));
    // Hat5 has by now been met at start-up, in the change and in the query, and the count is still
    // 1.
    EXPECT_EQ(Errors("Hat5"), 1) << "said once";
    EXPECT_EQ(shop->CurrentHat->Data.Type, HatType::Normal);
    EXPECT_EQ(SectionSettings::CurrentHatActive(), HatType::Normal);
    EXPECT_EQ(head->AttachmentName(StickManPart::HatSlot), "");
    // Hat1 is in the list because changing to it above unlocked it; the same call for Hat5 added
    // nothing.
    EXPECT_EQ(shop->ListHatActives, (std::vector<HatType>{HatType::Normal, HatType::Hat1}))
        << "nothing without an entry is unlocked";

    // The offers draw only what the catalogue has: here, no video hat is left to give.
    EXPECT_EQ(shop->LockedHats(ShopItemUnlockType::Video), std::vector<HatType>{});
    // Hat6 is the one hat marked Gacha and has not been unlocked. The empty video list above is
    // therefore not caused by a lack of locked hats altogether.
    EXPECT_EQ(shop->LockedHats(ShopItemUnlockType::Gacha), std::vector<HatType>{HatType::Hat6});
    auto* offer = h.scene().Find("Canvas/Offer")->GetComponent<UnlockRandomItem>();
    offer->TryGetRandomItem();
    // With nothing to draw, the offer hides its own object instead of staying on screen.
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(CatalogueGap, UnknownStoredNamesAreSkippedAndAnEmptyListGetsTheFirstEntryBack) {
    // "Crown" matches no hat, and "hat1" differs from Hat1 by its first letter's case. Names are
    // matched exactly, so only Hat6 survives.
    PlayerPrefsX::SetStringArray("ListHatActivesKey", {"Crown", "Hat6", "hat1"});
    SectionSettings::SetListLineActives({});
    Boot();
    // Normal was not stored, yet it is put at the front, and the Hat6 the player already owned is
    // kept behind it.
    EXPECT_EQ(shop->ListHatActives, (std::vector<HatType>{HatType::Normal, HatType::Hat6}));
    // The corrected list is written back, so the unknown names are gone from the store too.
    EXPECT_EQ(PlayerPrefsX::GetStringArray("ListHatActivesKey"),
              (std::vector<std::string>{"Normal", "Hat6"}));
    // The line list was stored empty and gets the family's first entry; the skin list below was
    // not stored by this test and ends up the same way.
    EXPECT_EQ(PlayerPrefsX::GetStringArray("ListLineActivesKey"), std::vector<std::string>{"Line"});
    EXPECT_EQ(PlayerPrefsX::GetStringArray("ListSkinActivesKey"), std::vector<std::string>{"Normal"});
    EXPECT_EQ(Errors(""), 0);
}

}  // namespace
}  // namespace game::test
