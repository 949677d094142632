/*
 * Turns a press on a body into a spring drag and restores the ragdoll's balance afterwards. Update
 * checks that grabbing is allowed, probes under the pointer and hands the hit to Grab, which
 * connects the spring and starts DragObject. That sequence moves the anchor each frame until the
 * pointer lifts, then Release disconnects the spring and schedules the balance. The handle
 * balanceDelay_ links the two ends, letting a new grab cancel a pending restore.
 */
#include "game/Player/drag.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"
#include "game/Player/Tags.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/InputUtil.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

engine::Vec3 PointerScreenPoint() {
    engine::Vec2 p = engine::Input::PointerPosition();
    return {p.x, p.y, 0};
}

bool IsPlaying() {
    return UIController::instance && UIController::instance->currentState == UIController::State::Play;
}

}  // namespace

void drag::Update() {
    OnFirstTouch();
    // Runs before the early returns, since lines must follow their bodies in frames without a
    // press too.
    UpdatePinnedSpring();
    if (!engine::Input::PointerDown()) return;
    // A touch that cannot grab (on a button, out of play) must not loosen a pinned body or the balance
    // either.
    if (!GrabAllowed()) return;
    engine::RaycastHit2D hit = Probe();
    if (!hit) return;
    Grab(hit);
}

void drag::OnFirstTouch() {
    // Any touch off the interface counts, even on empty space or while grabbing is blocked.
    if (isInteracted || !engine::Input::PointerDown() || InputUtil::CheckTouchUI()) return;
    isInteracted = true;
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->HideAdmobBannerAd();
        bridge->ShowMaxBannerAd();
    }
}

engine::RaycastHit2D drag::Probe() const {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {};
    engine::Vec3 world = camera->ScreenToWorldPoint(PointerScreenPoint());
    engine::QueryFilter filter;
    // In two's complement -5 has every bit set except bit 2, hence the one excluded layer.
    filter.layerMask = engine::LayerMask::FromSigned(ProbeLayerMask);
    engine::RaycastHit2D hit =
        scene().System<engine::PhysicsWorld>().Raycast({world.x, world.y}, {0, 0}, ProbeDistance, filter);
    if (hit && hit.rigidbody == nullptr) return {};
    return hit;
}

void drag::Grab(const engine::RaycastHit2D& hit) {
    // Tags and the pinned state are read from the collider's own object, while the spring is
    // attached to the body the hit reports.
    engine::SceneObject* held = hit.collider->gameObject();
    // A pinned object comes loose the moment it is grabbed.
    if (auto* own = held->GetComponent<engine::RigidBody2D>(); own && own->isKinematic())
        own->SetBodyType(engine::BodyType::Dynamic);
    if (!m_SpringJoint) CreateSpring();
    // A release just before this grab must not bring the balance back while the body is held.
    if (balanceDelay_) StopSequence(balanceDelay_);
    balanceDelay_ = {};
    // This works both ways: holding a Player object switches the balance off, while grabbing
    // anything else switches it on at once, even if a restore was still waiting.
    if (Balance) Balance->SetEnabled(!held->CompareTag(Tags::Player));

    // Traps and the heavy pieces hang on a stiffer spring of their own; everything else follows the slider.
    if (held->CompareTag(Tags::Trap) || held->CompareTag(Tags::Heo))
        ConfigureSpring(hit.rigidbody, hit.point, TrapFrequency, TrapDampingRatio);
    else
        ConfigureSpring(hit.rigidbody, hit.point,
                        Frequency * SectionSettings::ElasticitySlider() + BaseFrequency, DampingRatio);
    if (m_SpringRenderer) m_SpringRenderer->SetEnabled(true);
    // This frame's redraw ran before the grab, so without a second one the line would first appear
    // at its old points.
    UpdatePinnedSpring();
    StartSequence(DragObject(hit.distance));
}

void drag::CreateSpring() {
    // Parenting the anchor here matters: UpdatePinnedSpring finds springs only among this object's
    // direct children.
    engine::SceneObject* anchor = scene().CreateObject("Object", transform());
    anchor->transform()->SetLocalPosition({0, 0, 0});
    // Kinematic, so the spring pulls the held body and not the anchor.
    anchor->AddComponent<engine::RigidBody2D>()->SetBodyType(engine::BodyType::Kinematic);
    m_SpringJoint = anchor->AddComponent<engine::SpringJoint2D>();
    if (lineRenderer) {
        engine::Transform* line = lineRenderer->transform();
        engine::SceneObject* copy = engine::Templates::Instantiate(
            lineRenderer->gameObject(), line->position(), line->rotation(), anchor->transform());
        if (copy) m_SpringRenderer = copy->GetComponent<engine::LineRenderer>();
    }
}

void drag::ConfigureSpring(engine::RigidBody2D* body, engine::Vec2 point, float frequency,
                           float dampingRatio) {
    engine::SpringJoint2D* spring = m_SpringJoint.get();
    // The anchor has to be in place before the body is connected at the end of this method.
    spring->transform()->SetPosition({point.x, point.y, 0});
    spring->SetAnchor({0, 0});
    spring->SetEnableCollision(true);
    // Otherwise the rest length would be taken from the bodies' positions instead of Distance.
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(Distance);
    // With the default Frequency, an ordinary body at elasticity 1 gets 1.25 x 1 + 1.75 = 3 Hz.
    spring->SetFrequency(frequency);
    spring->SetDampingRatio(dampingRatio);
    // The connected anchor is worked out from the anchor's position, so the body is held where touched.
    spring->SetConnectedBody(body);
}

void drag::Release() {
    balanceDelay_ = StartSequence(EnableBalanceAfterDelay());
    // The joint survives for the next grab; having no connected body is what makes
    // UpdatePinnedSpring skip it.
    if (m_SpringJoint) m_SpringJoint->SetConnectedBody(nullptr);
    if (m_SpringRenderer) m_SpringRenderer->SetEnabled(false);
}

LevelContent* drag::CurrentLevel() const {
    if (GameController::instance && GameController::instance->currentLevel)
        return GameController::instance->currentLevel.get();
    return gameObject()->GetComponentInParent<LevelContent>();
}

bool drag::GrabAllowed() const {
    LevelContent* level = CurrentLevel();
    // PointerDown holds only for the frame of the press, so this permits the start of a drag and
    // cannot be used to test whether one may continue.
    return IsPlaying() && engine::Input::PointerDown() && !InputUtil::CheckTouchUI() && level != nullptr &&
           level->blockPlay;
}

engine::Sequence drag::DragObject(float distance) {
    LevelContent* level = CurrentLevel();
    // Grab has already connected the spring by now, so a refusal must go through Release to undo
    // it.
    if (!GrabAllowed()) {
        Release();
        co_return;
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->Drag);
    // GrabAllowed has ruled out a null level.
    level->HideHint();
    while (true) {
        // Winning or leaving play does not end the loop by itself; lifting the pointer or losing
        // the joint does.
        if (!engine::Input::PointerHeld() || !m_SpringJoint) {
            Release();
            co_return;
        }
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Ray ray = camera->ScreenPointToRay(PointerScreenPoint());
            // Only the anchor is placed at the finger; the body trails behind through the spring.
            m_SpringJoint->transform()->SetPosition(ray.GetPoint(distance));
        }
        co_await engine::NextFrame{};
    }
}

engine::Sequence drag::EnableBalanceAfterDelay() {
    co_await engine::WaitSeconds{BalanceDelay};
    // Cleared once the wait is over, so a later grab does not try to stop this sequence.
    balanceDelay_ = {};
    LevelContent* level = CurrentLevel();
    // The win is tested after the wait, so a level won during those 1.5 seconds leaves the ragdoll
    // limp.
    if (Balance && !(level && level->IsWin())) Balance->SetEnabled(true);
}

void drag::UpdatePinnedSpring() {
    for (engine::Transform* child : transform()->children()) {
        auto* spring = child->gameObject()->GetComponent<engine::SpringJoint2D>();
        if (spring == nullptr || spring->connectedBody() == nullptr) continue;
        // The connected anchor is in the body's local space, so converting it each time keeps the
        // line on the touched spot as the body turns.
        engine::Vec2 held = spring->connectedBody()->transform()->TransformPoint(spring->connectedAnchor());
        auto* line = child->gameObject()->GetComponentInChildren<engine::LineRenderer>(true);
        // Both ends are written below, so a line with fewer than two positions is left alone.
        if (line == nullptr || line->positionCount() < 2) continue;
        engine::Vec3 from = child->position();
        line->SetPosition(0, {from.x, from.y, 0});
        line->SetPosition(1, {held.x, held.y, 0});
    }
}

ENGINE_REGISTER_COMPONENT(drag)

}  // namespace game
