/*
 * Chains the logo's two animations with a delayed move between them. The delayed step also adds
 * the listener that swaps "begin" for "loop", so "begin" has to last longer than settleDelay for
 * its end to be noticed.
 */
#include "game/UI/Popup/TitleLogo.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "game/GameController/TaskUtil.h"

namespace game {
namespace {

void PlayAtOnce(engine::SkeletonAnimation& logo, const char* name, bool loop) {
    // A mix duration of 0 switches poses at once instead of blending from the previous animation.
    if (engine::TrackEntryPtr entry = logo.SetAnimation(0, name, loop)) entry->mixDuration = 0;
}

}  // namespace

void TitleLogo::ChangeAnim(engine::Component* host, engine::SkeletonAnimation* logo,
                           engine::RectTransform* logoRect) {
    engine::Ref<engine::SkeletonAnimation> anim = logo;
    engine::Ref<engine::RectTransform> rect = logoRect;
    if (anim) PlayAtOnce(*anim, "begin", false);
    TaskUtil::Delay(
        host,
        [anim, rect] {
            if (rect) MoveTo(rect.get(), settledPosition, settleDuration);
            if (!anim) return;
            // The id exists only after Add returns, yet the listener needs it to remove itself, so
            // both share it through this pointer.
            auto handler = std::make_shared<engine::CallbackId>();
            *handler = anim->state().Complete.Add([anim, handler](engine::TrackEntry& entry) {
                // Completions of other animations on this state are ignored; after "begin" the
                // listener starts the loop and is removed, so it acts once.
                if (!anim || entry.animationName() != "begin") return;
                PlayAtOnce(*anim, "loop", true);
                anim->state().Complete.Remove(*handler);
            });
        },
        settleDelay);
}

void TitleLogo::MoveTo(engine::RectTransform* logoRect, engine::Vec2 position, float duration) {
    // The tween's lambdas use the raw pointer, so logoRect must not be null and must live as long
    // as the move.
    engine::Tweens::To([logoRect] { return logoRect->anchoredPosition(); },
                       [logoRect](engine::Vec2 p) { logoRect->SetAnchoredPosition(p); }, position, duration)
        .SetTarget(logoRect);
}

}  // namespace game
