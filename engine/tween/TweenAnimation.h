#pragma once
// A tween designed in a template and stored on its object: what to animate (kind), from where to where,
// and how. It plays on its own at start when `autoplay`; game code restarts it by id ("Display",
// "In", "Out") on an object and its children:
//
//   TweenAnimation::RestartById(button->gameObject(), "Display");
//
// The tween is made at the first play. A killed one (autoKill after completion) is made again by the
// next restart, starting from the values the object has then; one kept alive (autoKill = false) restarts
// from the start values it first read.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

class TweenAnimation : public Component {
  public:
    std::string id;
    TweenKind kind = TweenKind::Scale;
    // false: start from the value the object has when the tween starts.
    bool useFrom = false;
    Vec3 from{}, to{};                 // Move, LocalMove, Scale; AnchoredMove uses x and y
    float fromValue = 0, toValue = 0;  // Rotate, LocalRotate (degrees), Fade, Fill
    Color fromColor{}, toColor{};      // Color
    bool relative = false;             // `to` is an offset from the start value
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    AnimationCurve curve;  // replaces `ease` when it has keys
    int loops = 1;         // -1 forever
    LoopType loopType = LoopType::Restart;
    bool autoplay = true;
    bool autoKill = true;
    bool realTime = false;  // unaffected by the game's time scale

    void Start() override;
    void OnDestroy() override;

    // From the beginning (delay included), making the tween when there is none.
    void Restart();
    void Play();
    void Pause();
    Tween tween() const { return tween_; }

    // Every TweenAnimation with this id on `root` and its descendants (inactive ones included).
    // Return how many were found.
    static int RestartById(SceneObject* root, std::string_view id);
    static int PlayById(SceneObject* root, std::string_view id);
    static int PauseById(SceneObject* root, std::string_view id);

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &TweenAnimation::id);
        f.Field("kind", &TweenAnimation::kind);
        f.Field("useFrom", &TweenAnimation::useFrom);
        f.Field("from", &TweenAnimation::from);
        f.Field("to", &TweenAnimation::to);
        f.Field("fromValue", &TweenAnimation::fromValue);
        f.Field("toValue", &TweenAnimation::toValue);
        f.Field("fromColor", &TweenAnimation::fromColor);
        f.Field("toColor", &TweenAnimation::toColor);
        f.Field("relative", &TweenAnimation::relative);
        f.Field("duration", &TweenAnimation::duration);
        f.Field("delay", &TweenAnimation::delay);
        f.Field("ease", &TweenAnimation::ease);
        f.Field("curve", &TweenAnimation::curve);
        f.Field("loops", &TweenAnimation::loops);
        f.Field("loopType", &TweenAnimation::loopType);
        f.Field("autoplay", &TweenAnimation::autoplay);
        f.Field("autoKill", &TweenAnimation::autoKill);
        f.Field("realTime", &TweenAnimation::realTime);
        f.Method("Restart", &TweenAnimation::Restart);
        f.Method("Play", &TweenAnimation::Play);
        f.Method("Pause", &TweenAnimation::Pause);
    }

  private:
    // Makes the tween (paused) when there is no live one; false when the object offers nothing to animate.
    bool EnsureTween();
    template <class T>
    bool Make(T fromValue, T toValue);

    Tween tween_;
    bool made_ = false;
    bool warned_ = false;
};

}  // namespace engine
