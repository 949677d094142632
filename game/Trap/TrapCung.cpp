#include "game/Trap/TrapCung.h"

#include "game/Sound/SoundManager.h"

namespace game {

void TrapCung::Start() {
    StartSequence(FireCycle());
}

engine::Sequence TrapCung::FireCycle() {
    while (true) {
        if (Cung) Cung->SetActive(false);
        if (anim) {
            // The shot starts from its first frame, with no blend from the pose before it.
            if (engine::TrackEntryPtr entry = anim->SetAnimation(0, amin, false)) entry->mixDuration = 0;
        }
        if (audioClip && SoundManager::instance) SoundManager::instance->PlayAudioClip(audioClip);
        Listen();
        co_await engine::WaitSeconds{duration};
    }
}

void TrapCung::CompleteFireOn(engine::TrackEntry& entry) {
    if (entry.animationName() == amin && Cung) Cung->SetActive(true);
    StopListening();
}

void TrapCung::Listen() {
    // A shot cut short by the next cycle never completes; its listener serves the next shot.
    if (!anim || listening_) return;
    listening_ = true;
    if (complete_) return;
    // Subscribed once and kept: each shot only switches it on, so a shot costs no new callback.
    engine::Ref<TrapCung> self(this);
    complete_ = anim->state().Complete.Subscribe([self](engine::TrackEntry& entry) {
        if (self && self->listening_) self->CompleteFireOn(entry);
    });
}

void TrapCung::StopListening() {
    listening_ = false;
}

ENGINE_REGISTER_COMPONENT(TrapCung)

}  // namespace game
