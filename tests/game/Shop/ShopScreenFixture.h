#pragma once
// The shipped game scene with the shop's catalogue in it (GameScreensTest), a recording audio device, and
// helpers to reach the shop's entries, switch its tabs and count the advertisements a tap opens.
#include <string>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/ui/Toggle.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {

class ShopScreenTest : public GameScreensTest {
  protected:
    ShopScreenTest() : audio(engine::RecordingAudioDevice::Install()) {}
    ~ShopScreenTest() override { engine::AudioDevice::SetCurrent(nullptr); }

    ShopPopup* Shop() { return ui->shopPopup.get(); }
    // Switches the shop to the tab ("TabLines", "TabSkins", "TabHats") as a tap on it would.
    void SelectTab(const std::string& tab) {
        auto* toggle = Find("ShopPopup/Card/" + tab)->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr) << tab;
        toggle->SetIsOn(true);
        Step();
    }
    // Runs `seconds` and counts the advertisements that opened meanwhile.
    int AdsOpenedWithin(float seconds) {
        int opened = 0;
        bool showing = AdShowing();
        for (float t = 0; t < seconds; t += h().frameTime()) {
            Step();
            if (AdShowing() && !showing) ++opened;
            showing = AdShowing();
        }
        return opened;
    }
    int ButtonSounds() { return audio.PlayCount("Sounds/button"); }

    engine::RecordingAudioDevice& audio;
};

}  // namespace game::test
