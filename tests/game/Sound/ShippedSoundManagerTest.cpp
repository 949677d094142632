// The sound manager as shipped for the game scene: every named clip, list and player in place.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "game/Sound/SoundManager.h"

namespace game {
namespace {

TEST(ShippedSoundManager, HasEveryClipListAndPlayer) {
    engine::PreferenceStore store;
    // Set before the manager is instantiated, because it reads its switches from the current store
    // as it is created. An empty store leaves sound and music on.
    engine::PreferenceStore::SetCurrent(&store);
    engine::Harness h;
    // Also in place before the manager, so that every play is recorded from its first frame on.
    engine::RecordingAudioDevice& device = engine::RecordingAudioDevice::Install();
    ASSERT_NE(engine::Templates::Instantiate("Managers/SoundManager"), nullptr);
    h.Step();
    // The message is built only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines().front().text;
    SoundManager* sound = SoundManager::instance.get();
    ASSERT_NE(sound, nullptr);

    // Pointers to members let one loop check each clip field. A clip field added to the manager is
    // covered only once it is listed here.
    const engine::AudioClipPtr SoundManager::*clips[] = {&SoundManager::shopunlockPopup,
                                                         &SoundManager::starRating,
                                                         &SoundManager::choiceLevel,
                                                         &SoundManager::mainButton,
                                                         &SoundManager::playButton,
                                                         &SoundManager::settingButton,
                                                         &SoundManager::Drag,
                                                         &SoundManager::shopButton,
                                                         &SoundManager::getRewardBt,
                                                         &SoundManager::ChoseItemOnShop,
                                                         &SoundManager::ShowGetItRewrad,
                                                         &SoundManager::Buycoins,
                                                         &SoundManager::gachaSpin,
                                                         &SoundManager::gachaEndSpin};
    for (auto clip : clips) EXPECT_NE(sound->*clip, nullptr);
    // The lists have one type, so their addresses can share a loop. Each must hold something, and
    // no entry may be null.
    for (const auto* list :
         {&sound->listMusicMainMenu, &sound->listMusicGameplay, &sound->listMusicBodyHit,
          &sound->listMusicDau, &sound->listDialogWin, &sound->listDialogLoseGameSpecial}) {
        ASSERT_FALSE(list->empty());
        for (const engine::AudioClipPtr& clip : *list) EXPECT_NE(clip, nullptr);
    }
    // Stops the test here if a player is absent, since the lines below dereference them.
    ASSERT_TRUE(sound->audioSource && sound->backgroundSound && sound->nextPageLevelAudioSource);
    EXPECT_TRUE(sound->backgroundSound->loop());

    // Each call goes through a different player: music, page flip and effects. The counts below
    // then tie each one to the clip it is meant to play.
    sound->UpdateMusicBG();
    sound->PlayNextPageLevel();
    sound->PlayAudioClip(sound->mainButton);
    EXPECT_EQ(device.PlayCount("Sounds/music_home"), 1);
    EXPECT_EQ(device.PlayCount("Sounds/pageflip"), 1);
    EXPECT_EQ(device.PlayCount("Sounds/button"), 1);
    engine::AudioDevice::SetCurrent(nullptr);
    // The store is a local of this test, so the global pointer to it is cleared before it goes out
    // of scope.
    engine::PreferenceStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
