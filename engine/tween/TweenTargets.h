#pragma once
// How a designer tween (TweenAnimation) reaches the value its kind animates on a scene object. The
// Transform kinds are built in; modules that own other animatable values (renderer colours, widget
// alpha and fill, anchored positions) add theirs at start-up:
//
//   static const bool fadeGroups = engine::TweenTargets::Add<float>(
//       engine::TweenKind::Fade, [](engine::SceneObject& o) -> engine::TweenAccess<float> {
//           auto* g = o.GetComponent<CanvasGroup>();
//           if (!g) return {};
//           return {[g] { return g->alpha; }, [g](float a) { g->alpha = a; }, g};
//       });
//
// Resolvers of a kind are asked in the order they were added; the first that answers wins.
#include <functional>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;

enum class TweenKind {
    Move,          // world position (Vec3)
    LocalMove,     // local position (Vec3)
    Scale,         // local scale (Vec3)
    Rotate,        // world rotation about z, degrees (float)
    LocalRotate,   // local rotation about z, degrees (float)
    AnchoredMove,  // anchored position of a user-interface rectangle (Vec2)
    Fade,          // alpha (float)
    Color,         // colour (Color)
    Fill,          // fill amount of an image (float)
};

enum class TweenValueType { Float, Vec2, Vec3, Color };
TweenValueType ValueTypeOf(TweenKind kind);

template <class T>
struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    const Object* owner = nullptr;  // the tween dies with it
    explicit operator bool() const { return get && set; }
};

class TweenTargets {
  public:
    template <class T>
    using Resolver = std::function<TweenAccess<T>(SceneObject&)>;

    // T must be the value type of `kind`. Returns true, for use in static initialisers.
    template <class T>
    static bool Add(TweenKind kind, Resolver<T> resolver);
    // Empty access when nothing on the object offers `kind`.
    template <class T>
    static TweenAccess<T> Resolve(TweenKind kind, SceneObject& object);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TweenKind, {engine::TweenKind::Move, "Move"},
                  {engine::TweenKind::LocalMove, "LocalMove"}, {engine::TweenKind::Scale, "Scale"},
                  {engine::TweenKind::Rotate, "Rotate"}, {engine::TweenKind::LocalRotate, "LocalRotate"},
                  {engine::TweenKind::AnchoredMove, "AnchoredMove"}, {engine::TweenKind::Fade, "Fade"},
                  {engine::TweenKind::Color, "Color"}, {engine::TweenKind::Fill, "Fill"})
