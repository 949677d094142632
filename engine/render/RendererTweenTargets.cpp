// Lets designer tweens fade and recolour the renderers of an object (sprite, text, line).
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenTargets.h"

namespace engine {
namespace {

template <class R>
TweenAccess<Color> ColorOf(SceneObject& object) {
    R* r = object.GetComponent<R>();
    if (!r) return {};
    // Both lambdas hold a bare pointer to the component, so the access must not be used once it is
    // gone.
    return {[r] { return r->color; }, [r](Color c) { r->color = c; }, r};
}

template <class R>
TweenAccess<float> AlphaOf(SceneObject& object) {
    R* r = object.GetComponent<R>();
    if (!r) return {};
    // Writes alpha alone, so red, green and blue keep their values during a fade.
    return {[r] { return r->color.a; }, [r](float a) { r->color.a = a; }, r};
}

template <class R>
bool AddRenderer() {
    TweenTargets::Add<Color>(TweenKind::Color, ColorOf<R>);
    return TweenTargets::Add<float>(TweenKind::Fade, AlphaOf<R>);
}

// Runs during static initialisation. The && chain stops at the first false, leaving later types
// unregistered.
[[maybe_unused]] const bool registered =
    AddRenderer<SpriteRenderer>() && AddRenderer<TextMesh>() && AddRenderer<LineRenderer>();

}  // namespace
}  // namespace engine
