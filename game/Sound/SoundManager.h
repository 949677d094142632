#pragma once
// The one player of music and shared sound effects: a music player that cross-fades between random tracks
// of a named list, a one-shot effect player and a page-flip player. Two stored switches gate everything:
// sound (effects) and music. It lives for the whole run, reached through `instance`.
//
// Callers choose the music: menus call PlayBackgroundSound(listMusicMainMenu), level loading
// PlayBackgroundSound(listMusicGameplay), result screens StopMusicSound() and then a voice line.
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class SoundManager : public engine::Component {
  public:
    using ClipList = std::vector<engine::AudioClipPtr>;

    static inline engine::Ref<SoundManager> instance;

    ClipList listMusicMainMenu;
    ClipList listMusicGameplay;  // every level, puzzle or fight
    ClipList listMusicBodyHit;
    ClipList listMusicDau;  // pain cries
    ClipList listDialogWin;
    ClipList listDialogLoseGameSpecial;
    engine::Ref<engine::AudioSource> audioSource;               // the effect player (one-shots)
    engine::Ref<engine::AudioSource> backgroundSound;           // the music player
    engine::Ref<engine::AudioSource> nextPageLevelAudioSource;  // page flip, its clip set in the scene
    engine::AudioClipPtr shopunlockPopup, starRating, choiceLevel, mainButton, playButton, settingButton,
        Drag, shopButton, getRewardBt, ChoseItemOnShop, ShowGetItRewrad, Buycoins, gachaSpin, gachaEndSpin;
    float volSound = 1;  // effect volume: 1 from the start, never changed otherwise
    bool soundEnable = true;
    bool musicEnable = true;
    engine::SequenceHandle coFadeBackgroundSound;  // the one music fade in progress

    // The switches; setting one stores it ("SoundKey", "MusicKey"). Sound off silences the effects at once
    // but leaves the music to UpdateMusicBG.
    bool SoundEnable() const { return soundEnable; }
    void SetSoundEnable(bool value);
    bool MusicEnable() const { return musicEnable; }
    void SetMusicEnable(bool value);
    // The sound switch for components that may run without a manager (a level loaded on its own).
    static bool SoundIsOn();

    // With sound on, once on the effect player at volSound; overlapping one-shots mix.
    void PlayAudioClip(const engine::AudioClipPtr& clip);
    // A uniformly random clip of a non-empty list, as PlayAudioClip.
    void PlayRandomAudioClip(const ClipList& list);
    void BodyHit();
    void Dau();
    void PlayWin();
    void PlayLoseSpecial();
    // Silent while a page flip still sounds.
    void PlayNextPageLevel();
    // Cuts every one-shot that still sounds (sound on only).
    void StopCurrentSound();

    // A random track of the list: at once when the player has no clip yet, else through a 2 s fade (out
    // over 1 s, switch, in over 1 s), even to the list already playing. Nothing with music off or an empty
    // list. A new fade cuts the one in progress.
    void PlayBackgroundSound(const ClipList& list);
    // Fades out over 1 s and stops; the volume is back at 1 a second later, ready for the next track.
    void StopMusicSound();
    // After either switch changes: menu music when music is on, else the fade-out.
    void UpdateMusicBG();
    // The dip of a won level: down to silence over 2 s, back up over 1 s from 4 s after the call.
    void PauseMusicSound();
    void SoundBackground();
    void UpdateVolume();

    void Awake() override;
    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("listMusicMainMenu", &SoundManager::listMusicMainMenu);
        f.Field("listMusicGameplay", &SoundManager::listMusicGameplay);
        f.Field("listMusicBodyHit", &SoundManager::listMusicBodyHit);
        f.Field("listMusicDau", &SoundManager::listMusicDau);
        f.Field("listDialogWin", &SoundManager::listDialogWin);
        f.Field("listDialogLoseGameSpecial", &SoundManager::listDialogLoseGameSpecial);
        f.Field("audioSource", &SoundManager::audioSource);
        f.Field("backgroundSound", &SoundManager::backgroundSound);
        f.Field("nextPageLevelAudioSource", &SoundManager::nextPageLevelAudioSource);
        f.Field("shopunlockPopup", &SoundManager::shopunlockPopup);
        f.Field("starRating", &SoundManager::starRating);
        f.Field("choiceLevel", &SoundManager::choiceLevel);
        f.Field("mainButton", &SoundManager::mainButton);
        f.Field("playButton", &SoundManager::playButton);
        f.Field("settingButton", &SoundManager::settingButton);
        f.Field("Drag", &SoundManager::Drag);
        f.Field("shopButton", &SoundManager::shopButton);
        f.Field("getRewardBt", &SoundManager::getRewardBt);
        f.Field("ChoseItemOnShop", &SoundManager::ChoseItemOnShop);
        f.Field("ShowGetItRewrad", &SoundManager::ShowGetItRewrad);
        f.Field("Buycoins", &SoundManager::Buycoins);
        f.Field("gachaSpin", &SoundManager::gachaSpin);
        f.Field("gachaEndSpin", &SoundManager::gachaEndSpin);
        f.Method("UpdateMusicBG", &SoundManager::UpdateMusicBG);
        f.Method("StopMusicSound", &SoundManager::StopMusicSound);
        f.Method("PlayNextPageLevel", &SoundManager::PlayNextPageLevel);
    }

  private:
    // Out over half the duration, atSilence, back in over the other half; ends at volume 1.
    engine::Sequence FadeBackgroundSound(float duration, std::function<void()> atSilence);
    void StartFade(std::function<void()> atSilence);
    static engine::AudioClipPtr RandomClip(const ClipList& list);
};

}  // namespace game
