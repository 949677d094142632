#pragma once
// Settings shared by a subtree: its alpha multiplies the alpha of every element below it, and it can
// stop the subtree from taking the pointer (blocksRaycasts) or from reacting to it (interactable).
// ignoreParentGroups makes this group the outermost one for its subtree.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Whether the groups from `object` upwards let it react to the pointer (groups count on interface
    // elements, objects with a RectTransform).
    static bool AllowsInteraction(const SceneObject& object);

    template <class F>
    static void Describe(F& f) {
        f.Field("alpha", &CanvasGroup::alpha_);
        f.Field("interactable", &CanvasGroup::interactable_);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
        f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
