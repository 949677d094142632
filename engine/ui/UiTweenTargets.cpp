// Lets designer tweens reach the interface: a canvas group's alpha (before a graphic's own), graphic
// colours, image fill and anchored positions.
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// An empty access tells that the object has no such component; the other getters here do the same.
TweenAccess<float> GroupAlpha(SceneObject& object) {
    auto* g = object.GetComponent<CanvasGroup>();
    if (!g) return {};
    // Getter and setter share one raw pointer, so they may run only while the component lives. The
    // component itself goes along as the third member, next to the two functions that use it.
    return {[g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, g};
}

// Works on the same Graphic as GraphicColor, so a fade and a colour tween on one object both
// change that component.
TweenAccess<float> GraphicAlpha(SceneObject& object) {
    auto* g = object.GetComponent<Graphic>();
    if (!g) return {};
    return {[g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, g};
}

TweenAccess<Color> GraphicColor(SceneObject& object) {
    auto* g = object.GetComponent<Graphic>();
    if (!g) return {};
    return {[g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, g};
}

TweenAccess<float> ImageFill(SceneObject& object) {
    auto* image = object.GetComponent<UiImage>();
    if (!image) return {};
    return {[image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, image};
}

TweenAccess<Vec2> AnchoredPosition(SceneObject& object) {
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return {};
    return {[rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->SetAnchoredPosition(p); }, rt};
}

// Runs during static initialisation, for the calls rather than for the value. The && evaluates
// left to right, which puts GroupAlpha before GraphicAlpha under the shared Fade kind; swapping
// them would change which one comes first. A false result would skip the registrations after it.
[[maybe_unused]] const bool registered = TweenTargets::Add<float>(TweenKind::Fade, GroupAlpha) &&
                                         TweenTargets::Add<float>(TweenKind::Fade, GraphicAlpha) &&
                                         TweenTargets::Add<Color>(TweenKind::Color, GraphicColor) &&
                                         TweenTargets::Add<float>(TweenKind::Fill, ImageFill) &&
                                         TweenTargets::Add<Vec2>(TweenKind::AnchoredMove, AnchoredPosition);

}  // namespace
}  // namespace engine
