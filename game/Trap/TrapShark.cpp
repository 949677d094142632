#include "game/Trap/TrapShark.h"

#include "game/Sound/SoundManager.h"

namespace game {

void TrapShark::OnEnable() {
    if (anim) anim->SetAnimation(0, aminOn, false);
    if (audioClip && SoundManager::instance) SoundManager::instance->PlayAudioClip(audioClip);
    Listen();
}

void TrapShark::CompleteFireOn(engine::TrackEntry& entry) {
    if (entry.animationName() == aminOn && anim) anim->SetAnimation(0, aminOff, true);
    StopListening();
}

void TrapShark::Listen() {
    // One listener is enough: a second one would only repeat what the first does.
    if (!anim || completeId_ != 0) return;
    engine::Ref<TrapShark> self(this);
    completeId_ = anim->state().Complete.Add([self](engine::TrackEntry& entry) {
        if (self) self->CompleteFireOn(entry);
    });
}

void TrapShark::StopListening() {
    if (anim && completeId_ != 0) anim->state().Complete.Remove(completeId_);
    completeId_ = 0;
}

void TrapShark::OnDestroy() {
    StopListening();
}

ENGINE_REGISTER_COMPONENT(TrapShark)

}  // namespace game
