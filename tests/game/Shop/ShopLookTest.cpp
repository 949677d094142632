// What a player sees of the shop, drawn headless into the temporary folder for a person to look at: each
// tab of the shop, the offer popup, the stickman wearing every hat and every skin, and every line style
// drawn as the drag line of a level. Every item must look unlike every other at phone size.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"
#include "game/Shop/ShopScreenFixture.h"

namespace game::test {
namespace {

std::string TempPng(const std::string& name) {
    return (engine::test::LookFile("ragfling_" + name + ".png")).string();
}

// A w x h part of the frame centred on a screen point (origin bottom left), clamped to the frame.
engine::Image Crop(const engine::Image& frame, engine::Vec2 centre, int w, int h) {
    engine::Image part(w, h);
    const int left = std::clamp(static_cast<int>(centre.x) - w / 2, 0, frame.width() - w);
    const int top = std::clamp(frame.height() - static_cast<int>(centre.y) - h / 2, 0, frame.height() - h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) part.Set(x, y, frame.At(left + x, top + y));
    return part;
}

// The pictures side by side, `columns` to a row, on a dark ground.
engine::Image Sheet(const std::vector<engine::Image>& cells, int columns) {
    const int w = cells[0].width(), h = cells[0].height(), gap = 8;
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    engine::Image sheet(columns * (w + gap) + gap, rows * (h + gap) + gap, {28, 31, 38, 255});
    for (size_t i = 0; i < cells.size(); ++i) {
        const int ox = gap + static_cast<int>(i % columns) * (w + gap);
        const int oy = gap + static_cast<int>(i / columns) * (h + gap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) sheet.Set(ox + x, oy + y, cells[i].At(x, y));
    }
    return sheet;
}

// No two pictures alike.
void ExpectDistinct(const std::vector<engine::Image>& cells, const std::string& what) {
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
            EXPECT_TRUE(cells[a].bytes() != cells[b].bytes())
                << what << " " << a << " and " << b << " look the same";
}

class ShopLook : public ShopScreenTest {
  protected:
    engine::Image Frame() { return h().scene().System<engine::RenderSystem>().RenderImage(1080, 1920); }
    void Save(const engine::Image& image, const std::string& name) {
        EXPECT_TRUE(engine::ImageIO::SavePng(TempPng(name), image)) << name;
    }
    engine::Vec2 OnScreen(const std::string& inLevel) {
        engine::Vec3 s =
            engine::Camera::main()->WorldToScreenPoint(Level()->transform()->Find(inLevel)->position());
        return {s.x, s.y};
    }
    // The level alone, its screens and its hint out of the way.
    void HideScreens() {
        h().scene().Find("Canvas")->SetActive(false);
        Level()->HideHint();
        Step();
    }
};

TEST_F(ShopLook, EachTabOfTheShop) {
    StartOnHome([] { SectionSettings::SetListHatActives({HatType::Normal, HatType::Hat2}); });
    Press("Home/BtnShop");
    Advance(0.6f);
    Save(Frame(), "shop_lines");
    SelectTab("TabSkins");
    Save(Frame(), "shop_skins");
    SelectTab("TabHats");
    engine::Image hats = Frame();
    Save(hats, "shop_hats");
    EXPECT_TRUE(Active("ShopPopup/Card/Hats"));
    EXPECT_FALSE(Active("ShopPopup/Card/Lines"));
}

TEST_F(ShopLook, TheOfferPopup) {
    Start();
    engine::Random::SetSeed(3);
    controller->LoadLevel(3);
    Advance(4.5f);
    ASSERT_TRUE(Active("ShopUnlockItem"));
    Save(Frame(), "offer_popup");
}

TEST_F(ShopLook, TheStickmanWearingEveryHatAndEverySkin) {
    Start();
    HideScreens();
    std::vector<engine::Image> hats, skins;
    for (const auto& entry : Shop()->shopHatItems) {
        if (entry->Data.Type == HatType::Normal) continue;
        Shop()->ChangeHat(entry->Data.Type);
        engine::Vec2 head = OnScreen("Ragdoll/Head");
        hats.push_back(Crop(Frame(), {head.x, head.y + 40}, 200, 200));
    }
    Shop()->ChangeHat(HatType::Normal);
    for (const auto& entry : Shop()->shopSkinItem) {
        Shop()->ChangeSkin(entry->Data.Type);
        skins.push_back(Crop(Frame(), OnScreen("Ragdoll/Torso"), 240, 440));
    }
    ASSERT_EQ(hats.size(), 26u);
    ASSERT_EQ(skins.size(), 6u);
    Save(Sheet(hats, 7), "hats_worn");
    Save(Sheet(skins, 6), "skins_worn");
    ExpectDistinct(hats, "hats");
    ExpectDistinct(skins, "skins");
}

TEST_F(ShopLook, EveryLineStyleAsTheDragLine) {
    Start();
    Advance(1);
    HideScreens();
    std::vector<engine::Image> lines;
    for (const auto& entry : Shop()->shopLineItem) {
        Shop()->ChangeLine(entry->Data.Type);
        controller->LoadLevel(1);  // a fresh stickman for every pull
        Advance(0.5f);
        Level()->HideHint();
        const engine::Vec2 torso = OnScreen("Ragdoll/Torso");
        const engine::Vec2 finger{torso.x + 260, torso.y + 330};
        h().PointerDown(torso);
        Step();
        h().PointerMove(finger);
        Step(2);
        lines.push_back(Crop(Frame(), (torso + finger) * 0.5f + engine::Vec2{0, 40}, 420, 520));
        h().PointerUp();
        Step();
    }
    ASSERT_EQ(lines.size(), 10u);
    Save(Sheet(lines, 5), "lines_dragged");
    ExpectDistinct(lines, "line styles");
}

}  // namespace
}  // namespace game::test
