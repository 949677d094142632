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
    if (!anim || complete_) return;
    engine::Ref<TrapShark> self(this);
    complete_ = anim->state().Complete.Subscribe([self](engine::TrackEntry& entry) {
        if (self) self->CompleteFireOn(entry);
    });
}

void TrapShark::StopListening() {
    complete_.Reset();
}

ENGINE_REGISTER_COMPONENT(TrapShark)

}  // namespace game
