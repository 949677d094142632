/*
 * Renders one scene with the debug view off and then on, and expects the centre pixel to change.
 * The box has a collider but no sprite, so only the debug drawing can make the difference.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PhysicsDebugView.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;

// With the debug view on, a collider's outline shows where nothing else is drawn.
TEST(PhysicsDebugView, DrawsCollidersWhenSwitchedOn) {
    Harness h;
    Screen::SetSize(1080, 1920);
    SceneObject* cam = h.Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    SceneObject* box = h.Create("Box");
    // A static body stays put under gravity, so the box is still at the centre for the second
    // render.
    box->AddComponent<RigidBody2D>()->SetBodyType(BodyType::Static);
    box->AddComponent<BoxCollider2D>();
    h.Step();
    Image off = h.scene().System<RenderSystem>().RenderImage(108, 192);
    PhysicsDebugView::SetEnabled(h.scene(), true);
    h.Step();
    Image on = h.scene().System<RenderSystem>().RenderImage(108, 192);
    EXPECT_NE(on.At(54, 96), off.At(54, 96));
}
