#include "game/UI/Room/Isometric2D.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

void Isometric2D::OnEnable() {
    thisRenderer = gameObject()->GetComponent<engine::Renderer>();
    HandleIsometric2D();
}

void Isometric2D::Update() {
    if (runOnUpdate) HandleIsometric2D();
}

void Isometric2D::HandleIsometric2D() {
    if (!thisRenderer) return;
    // Truncation toward zero, as an integer cast does; within one order, the lower object is nearer.
    float y = transform()->position().y;
    thisRenderer->sortingOrder = static_cast<int>(BaseOrder - y + offset);
    thisRenderer->sortingDepth = -y;
}

ENGINE_REGISTER_COMPONENT(Isometric2D)

}  // namespace game
