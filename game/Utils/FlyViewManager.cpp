/*
 * Collect splits an award into icon values and starts CollectMore, which launches a CollectOne for
 * each value and then watches listFlyObj until it is empty. CollectOne clones the template, lists
 * the icon and sends it off; its arrival calls Land, which pulses the counter, unlists the icon
 * and destroys it. The list is shared by all awards, so overlapping ones also wait for each
 * other's icons.
 */
#include "game/Utils/FlyViewManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

std::vector<double> FlyViewManager::IconValues(double n) {
    std::vector<double> values;
    if (n <= flyCount) {
        for (int i = 0; i < n; ++i) values.push_back(1);
        return values;
    }
    // For n = 20 the share is 2 and the rest 4: seven icons of 2 and a last one of 6, which adds
    // up to 20 again.
    const double share = std::floor(n / flyCount);
    const double rest = n - flyCount * share;
    values.assign(flyCount - 1, share);
    values.push_back(share + rest);
    return values;
}

void FlyViewManager::Collect(double n, engine::Vec3 start, std::function<void()> done) {
    StartSequence(CollectMore(IconValues(n), start, std::move(done)));
}

// The interface's world units are screen pixels: the middle of the view is the middle of the screen.
void FlyViewManager::CollectInCenter(double n, std::function<void()> done) {
    if (n == 0) return;
    Collect(n, {engine::Screen::width() / 2.f, engine::Screen::height() / 2.f, 0}, std::move(done));
}

void FlyViewManager::CollectFromMousePosition(double n, std::function<void()> done) {
    if (n == 0) return;
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    Collect(n, {pointer.x, pointer.y, 0}, std::move(done));
}

engine::Sequence FlyViewManager::CollectMore(std::vector<double> values, engine::Vec3 start,
                                             std::function<void()> done) {
    // The size is tested first because an award of 0 passes an empty list, which has no front().
    const bool large = values.size() == flyCount && values.front() != 1;
    for (size_t i = 0; i < values.size(); ++i) {
        // Small awards count their icons from 0, large ones from 1.
        const int index = static_cast<int>(large ? i + 1 : i);
        StartSequence(CollectOne(values[i], start, index));
        if (!(large && i + 1 == values.size())) co_await engine::WaitSeconds(launchDelay);
    }
    while (!listFlyObj.empty()) {
        co_await engine::NextFrame{};
        // Icons destroyed by anything other than Land leave empty references; without this sweep
        // they would hold up the completion forever.
        std::erase_if(listFlyObj, [](const engine::Ref<ObjFly>& icon) { return !icon; });
    }
    if (done) done();
}

engine::Sequence FlyViewManager::CollectOne(double value, engine::Vec3 start, int index) {
    ObjFly* icon = nullptr;
    if (coinFlyObj) {
        engine::SceneObject* copy = engine::Templates::Instantiate(coinFlyObj->gameObject(), transform());
        icon = copy ? copy->GetComponent<ObjFly>() : nullptr;
    }
    // Without a template or its ObjFly nothing is listed, so the missing icon does not delay the
    // completion.
    if (!icon) co_return;
    engine::SceneObject* object = icon->gameObject();
    if (flyObjParent) object->transform()->SetParent(flyObjParent.get(), true);
    object->transform()->SetPosition(start);
    // The world position may leave a depth relative to the parent; zeroing local z puts the icon
    // in the parent's plane.
    engine::Vec3 local = object->transform()->localPosition();
    object->transform()->SetLocalPosition({local.x, local.y, 0});
    object->transform()->SetLocalScale({1, 1, 1});
    object->SetActive(true);
    icon->value = value;
    listFlyObj.push_back(icon);
    // A duration of 0 makes ObjFly place the icon at once, without starting a sequence.
    icon->FlySlowDownTo(start, 0);
    // The icon can be destroyed during the wait, so it is held as a reference that can be tested
    // afterwards, not as the plain pointer.
    engine::Ref<ObjFly> flying = icon;
    co_await engine::WaitSeconds(0);
    if (!flying) co_return;
    engine::Ref<FlyViewManager> self = this;
    flying->FlyTo(
        targetTrans.get(), flightDuration,
        [self, flying] {
            if (self && flying) self->Land(flying.get());
        },
        index);
}

void FlyViewManager::Land(ObjFly* icon) {
    ++pulses_;
    if (engine::Text* counter = storeSth.get()) {
        engine::Transform* t = counter->transform();
        // Launches are 0.03 s apart but a pulse lasts 0.25 s up and 0.25 s down, so the next icon
        // usually lands mid-pulse; the old tween must go or two would drive the same scale.
        engine::Tweens::KillTarget(t);
        engine::Tweens::Scale(t, {pulseScale, pulseScale, 1}, pulseHalf).OnComplete([counter = storeSth] {
            if (counter) engine::Tweens::Scale(counter->transform(), {1, 1, 1}, pulseHalf);
        });
    }
    // Unlisted before the object is destroyed, while the pointer comparison still refers to a live
    // icon.
    std::erase_if(listFlyObj, [icon](const engine::Ref<ObjFly>& f) { return !f || f.get() == icon; });
    scene().Destroy(icon->gameObject());
}

ENGINE_REGISTER_COMPONENT(FlyViewManager)

}  // namespace game
