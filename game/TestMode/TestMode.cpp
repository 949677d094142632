/*
 * Shows the panel's container on opening; closing hides it and destroys the whole object, so
 * showing the panel again takes a new instance.
 */
#include "game/TestMode/TestMode.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace game {

void TestMode::OnOpen() {
    if (container) container->SetActive(true);
}

void TestMode::OnClose() {
    if (container) container->SetActive(false);
    scene().Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(TestMode)

}  // namespace game
