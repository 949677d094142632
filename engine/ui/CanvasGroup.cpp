/*
 * Decides whether an element may react to the pointer by walking from it up through its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (Transform* t = object.transform(); t; t = t->parent()) {
        RectTransform* rt = RectTransform::Of(*t->gameObject());
        CanvasGroup* group = rt ? rt->parts().group : nullptr;
        if (!group || !group->enabled()) continue;
        // Tested before ignoreParentGroups_, so a group that shuts out its parents can still block
        // its own subtree.
        if (!group->interactable_) return false;
        if (group->ignoreParentGroups_) return true;
    }
    return true;
}

ENGINE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
