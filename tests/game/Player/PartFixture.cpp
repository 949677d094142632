/*
 * Builds a small physics scene for body-part tests. The constructor sets up the screen, store,
 * shaker, camera, sound and level, then makes two parts hinged together and runs one step. Part
 * and Hazard place more boxes under the same level object, and ArmBreakForceAfterContact runs
 * frames to see what a touch did to the arm's joint. The destructor detaches the store and the
 * audio device from their global slots.
 */
#include "game/Player/PartFixture.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Sound/SoundManager.h"

namespace game::test {

PartTest::PartTest() {
    engine::Screen::SetSize(1080, 1920);
    // Set before the first component is added, so settings read from here on come from the
    // fixture's own store.
    engine::PreferenceStore::SetCurrent(&store);
    engine::SceneObject* shakerObject = h.Create("Shaker");
    shaker = shakerObject->AddComponent<ShakeSceneObject>();
    // The camera is a child of the shaker, so moving the shaker moves the view.
    engine::SceneObject* camera = h.Create("Main Camera", shakerObject->transform());
    camera->SetTag("MainCamera");
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();

    engine::SceneObject* sound = h.Create("SoundManager");
    auto* manager = sound->AddComponent<SoundManager>();
    manager->audioSource = sound->AddComponent<engine::AudioSource>();
    manager->listMusicBodyHit = {engine::AudioClip::Load(kHitClip)};
    manager->listMusicDau = {engine::AudioClip::Load(kPainClip)};

    engine::SceneObject* root = h.Create("Level");
    level = root->AddComponent<LevelContent>();
    // Walls of its own, so the level makes none.
    level->leftWall = h.Create("Left", root->transform());
    level->rightWall = h.Create("Right", root->transform());
    torso = Part("Torso", {0, 0}, nullptr);
    // The arm's hinge sits at x 1 - 0.5 = 0.5. The 0.8 wide boxes end at 0.4 and begin at 0.6, so
    // the two parts do not touch.
    arm = Part("Arm", {1, 0}, torso);
    h.Step();
}

PartTest::~PartTest() {
    // The store is a member and dies right after this body, so the global pointer to it must be
    // cleared first.
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
}

StickManPart* PartTest::Part(const std::string& name, engine::Vec2 at, StickManPart* to) {
    engine::SceneObject* o = h.Create(name, level->transform());
    o->SetTag("Player");
    o->transform()->SetPosition({at.x, at.y, 0});
    auto* body = o->AddComponent<engine::RigidBody2D>();
    body->SetGravityScale(0);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.3f});
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Load("Sprites/Ragdoll/Torso");
    auto* part = o->AddComponent<StickManPart>();
    // A part without a parent stops here and keeps its joint, blood and bone unset, as the torso
    // does.
    if (to == nullptr) return part;
    auto* joint = o->AddComponent<engine::HingeJoint2D>();
    joint->SetAnchor({-0.5f, 0});
    joint->SetConnectedBody(to->gameObject()->GetComponent<engine::RigidBody2D>());
    part->joint = joint;
    engine::SceneObject* blood = h.Create("Blood", o->transform());
    blood->SetActive(false);
    part->blood = blood;
    engine::SceneObject* bone = h.Create("Bone", o->transform());
    bone->SetActive(false);
    auto* boneSprite = bone->AddComponent<engine::SpriteRenderer>();
    boneSprite->sprite = engine::Sprite::Load("Sprites/Ragdoll/UpperArmBone");
    part->_boneSprite = boneSprite;
    return part;
}

engine::SceneObject* PartTest::Hazard(const std::string& tag, engine::Vec2 at, engine::Vec2 size,
                                      bool trigger) {
    engine::SceneObject* o = h.Create(tag + "Hazard", level->transform());
    o->SetTag(tag);
    if (trigger) o->SetLayer(2);
    o->transform()->SetPosition({at.x, at.y, 0});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
}

float PartTest::ArmBreakForceAfterContact() {
    engine::HingeJoint2D* joint = arm->joint.get();
    // On a timeout the result of the wait is ignored and the force is still infinite, which is how
    // callers see that nothing made the joint breakable.
    h.RunUntil([joint] { return std::isfinite(joint->breakForce()); }, 0.5f);
    return joint->breakForce();
}

}  // namespace game::test
