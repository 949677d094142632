// The wearers of the equipped items on a small scene of their own: the drag line's material, the tint of
// the body-part sprites and the room character's skin, and the weapon held on a hinge. Each follows its
// family's event at once and ignores the others.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/TempAssets.h"
#include "engine/testing/Harness.h"
#include "game/Event/EventDispacher.h"
#include "game/Event/EventName.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {
namespace {

// The shop is inactive and reached only through UIController, so its entries serve as plain data
// for the wearers. Values starting with # refer to an object's id, with a component type after the
// colon where one is meant. Body lists its own and Arm's renderer, while Character lists none and
// shows the skin through its skeleton. No file is written for Weapons/Lost, which makes Weapon2
// the item whose template fails to load.
constexpr const char* kScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Shop", "id": "shop", "active": false, "components": [{"type": "RectTransform"},
            {"type": "ShopPopup", "shopLineItem": ["#line0", "#line1"], "shopSkinItem": ["#skin0", "#skin1"],
             "shopHatItems": ["#hat0"], "shopWeaponItems": ["#weapon0", "#weapon1", "#weapon2"]}],
         "children": [
            {"name": "L0", "id": "line0", "components": [{"type": "ShopLineItem",
                "Data": {"Type": "Line", "MaterialPath": "solid"}}]},
            {"name": "L1", "id": "line1", "components": [{"type": "ShopLineItem",
                "Data": {"Type": "Chain", "MaterialPath": "dashed"}}]},
            {"name": "S0", "id": "skin0", "components": [{"type": "ShopSkinItem",
                "Data": {"Type": "Normal", "SkinColor": "#ffffff", "SkinName": "skin-normal"}}]},
            {"name": "S1", "id": "skin1", "components": [{"type": "ShopSkinItem",
                "Data": {"Type": "Skin1", "SkinColor": "#3366ff", "SkinName": "skin-blue"}}]},
            {"name": "H0", "id": "hat0", "components": [{"type": "ShopHatItem", "Data": {"Type": "Normal"}}]},
            {"name": "W0", "id": "weapon0", "components": [{"type": "ShopWeaponItem",
                "Data": {"Type": "Normal", "WeaponTemplatePath": "Weapons/Fist"}}]},
            {"name": "W1", "id": "weapon1", "components": [{"type": "ShopWeaponItem",
                "Data": {"Type": "Weapon1", "WeaponTemplatePath": "Weapons/Axe"}}]},
            {"name": "W2", "id": "weapon2", "components": [{"type": "ShopWeaponItem",
                "Data": {"Type": "Weapon2", "WeaponTemplatePath": "Weapons/Lost"}}]}]}]},
    {"name": "UIController", "components": [{"type": "UIController", "shopPopup": "#shop"}]},
    {"name": "Line", "id": "line", "components": [{"type": "LineRenderer"},
        {"type": "ShopListenEvent", "_dataType": "Line", "_lineRenderer": "#line:LineRenderer"}]},
    {"name": "Body", "id": "body", "components": [{"type": "SpriteRenderer"},
        {"type": "ShopListenEvent", "_dataType": "Skin", "_skinRenderer": ["#body:SpriteRenderer", "#arm:SpriteRenderer"]}],
     "children": [{"name": "Arm", "id": "arm", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "Character", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Character"},
        {"type": "ShopListenEvent", "_dataType": "Skin"}]},
    {"name": "Fighter", "components": [{"type": "RigidBody2D"}], "children": [
        {"name": "Hand", "id": "hand", "components": [{"type": "RigidBody2D"}, {"type": "HingeJoint2D"},
            {"type": "ShopListenEvent", "_dataType": "Weapon", "_weaponParent": "#hand"}]}]}
]})";

// A skeleton with no slots is enough, since only the chosen skin is checked. The skin names must
// equal the SkinName values of the shop's skin entries.
constexpr const char* kCharacter = R"({"bones": [{"name": "root"}], "slots": [],
    "skins": {"default": {"attachments": {}}, "skin-normal": {"attachments": {}}, "skin-blue": {"attachments": {}}}})";

// Holds a private preference store, temporary assets and a harness for one small scene. The
// constructor only writes files and makes the store current; the scene waits for Boot, so a test
// can first store the items that should be worn at the start.
class Wearers : public testing::Test {
  protected:
    Wearers() {
        engine::PreferenceStore::SetCurrent(&store);
        assets.Write("Skeletons/Character.json", kCharacter);
        assets.Write("Weapons/Fist.json", R"({"name": "Fist"})");
        assets.Write("Weapons/Axe.json", R"({"name": "Axe", "components": [{"type": "RigidBody2D"}]})");
        assets.Write("Scenes/Wear.json", kScene);
    }
    // Clears the global pointer before the members go, so that it does not outlive the store it
    // points to.
    ~Wearers() override { engine::PreferenceStore::SetCurrent(nullptr); }

    // Call this after the settings are written and before `shop` or the scene is used. If the
    // scene does not load, the fatal check leaves only Boot and `shop` stays null.
    void Boot() {
        ASSERT_TRUE(engine::SceneLoader::LoadScene(h.scene(), "Scenes/Wear"));
        h.Step();
        shop = UIController::instance->shopPopup.get();
    }
    template <class T>
    T* Get(const std::string& path) {
        // The path has to name an object in the scene, because the result of Find is used without
        // a check.
        return h.scene().Find(path)->GetComponent<T>();
    }
    engine::Transform* Hand() { return h.scene().Find("Fighter/Hand")->transform(); }

    // Members are destroyed in reverse order, so the harness with its scene goes first and the
    // assets and the store outlive it.
    engine::PreferenceStore store;
    engine::test::TempAssets assets;
    engine::Harness h;
    ShopPopup* shop = nullptr;
};

TEST_F(Wearers, ShowTheStoredItemsAtFirstAndFollowEveryChange) {
    // Chain is stored both as worn and as owned before the scene exists, so the first check shows
    // the wearer reading the settings at the start, with no event sent. Its material path is
    // "dashed".
    SectionSettings::SetCurrentLineActive(LineType::Chain);
    SectionSettings::SetListLineActives({LineType::Line, LineType::Chain});
    Boot();
    EXPECT_EQ(Get<engine::LineRenderer>("Line")->material(), "dashed");
    EXPECT_EQ(Get<engine::SpriteRenderer>("Body")->color, engine::Color::White());

    shop->ChangeSkin(SkinType::Skin1);
    // The skin's colour #3366ff as fractions: 0x33 is 51, giving 0.2, and 0x66 is 102, giving 0.4;
    // blue and alpha are 1.
    const engine::Color blue{0x33 / 255.f, 0x66 / 255.f, 1, 1};
    EXPECT_EQ(Get<engine::SpriteRenderer>("Body")->color, blue);
    // Arm is tinted because Body's listener names its renderer, not because it is a child.
    EXPECT_EQ(Get<engine::SpriteRenderer>("Body/Arm")->color, blue);
    EXPECT_EQ(Get<engine::SkeletonAnimation>("Character")->skinName(), "skin-blue");
    EXPECT_EQ(Get<engine::LineRenderer>("Line")->material(), "dashed") << "the line ignores the skin's event";

    // Going back to the first line shows that a wearer follows each change, not just the state it
    // started with.
    shop->ChangeLine(LineType::Line);
    EXPECT_EQ(Get<engine::LineRenderer>("Line")->material(), "solid");
    for (const engine::LogLine& line : h.log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Takes the hand through three states: the axe worn from the start, a weapon whose template is
// missing, and the fist that replaces the axe.
TEST_F(Wearers, AWeaponIsHeldOnTheHingeAndATemplateThatDoesNotLoadLeavesTheOldOne) {
    SectionSettings::SetCurrentWeaponActive(WeaponType::Weapon1);
    Boot();
    ASSERT_EQ(Hand()->childCount(), 1);
    engine::SceneObject* axe = Hand()->GetChild(0)->gameObject();
    EXPECT_EQ(axe->name(), "Axe");
    // Hanging the axe under the hand is not enough: the hinge must also be joined to the axe's own
    // body for physics to hold it.
    EXPECT_EQ(Get<engine::HingeJoint2D>("Fighter/Hand")->connectedBody(),
              axe->GetComponent<engine::RigidBody2D>());

    SectionSettings::SetCurrentWeaponActive(WeaponType::Weapon2);
    // The setting is written first and the event sent by hand afterwards, because the event
    // carries no weapon and the wearer has to look up the current one.
    EventDispacher<>::Dispatch(EventName::On_Weapon_Changed);
    h.Step();
    // One child that is still the axe means the old weapon was not removed before the new template
    // was known to load.
    ASSERT_EQ(Hand()->childCount(), 1);
    EXPECT_EQ(Hand()->GetChild(0)->gameObject()->name(), "Axe");

    SectionSettings::SetCurrentWeaponActive(WeaponType::Normal);
    EventDispacher<>::Dispatch(EventName::On_Weapon_Changed);
    h.Step();
    // A count of 2 would mean that the fist was added beside the axe. The count is taken after a
    // step, so a removal put off to the end of the frame is done by then.
    ASSERT_EQ(Hand()->childCount(), 1) << "the axe is gone";
    // The fist's template has no RigidBody2D, unlike the axe's, and must still be held.
    EXPECT_EQ(Hand()->GetChild(0)->gameObject()->name(), "Fist");
}

}  // namespace
}  // namespace game::test
