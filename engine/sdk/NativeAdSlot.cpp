#include "engine/sdk/NativeAdSlot.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/NativeAds.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::sdk {
namespace {

// The stand-ins of the scene, or null in a scene without them (a screen tested on its own).
SdkSystem* Sdk() {
    return Scene::Current().FindSystem<SdkSystem>();
}

}  // namespace

void NativeAdSlot::Join(SdkSystem& sdk) {
    if (!slot_.empty()) return;
    slot_ = "native" + std::to_string(sdk.NewOwnerId());
    // The package may report on a thread of its own; the report waits for this slot's next frame.
    packagePaid_ = sdk.nativeAds().paid.Subscribe([this](const std::string& slot, const AdValue& value) {
        if (slot == slot_) earned_.Enqueue([this, value] { paid.Emit(value); });
    });
}

Rect NativeAdSlot::ScreenRect() const {
    const RectTransform* rect = RectTransform::Of(*gameObject());
    return rect ? rect->ScreenRect() : Rect{};
}

void NativeAdSlot::Fetch() {
    SdkSystem* sdk = Sdk();
    if (!sdk) return;
    Join(*sdk);
    wanted_ = true;
    coveredFor_ = 0;
    Take(*sdk);
    Place(*sdk);
}

void NativeAdSlot::Take(SdkSystem& sdk) {
    sdk.nativeAds().Fetch(slot_);
    holding_ = true;
}

void NativeAdSlot::GiveBack(SdkSystem& sdk) {
    if (!slot_.empty()) sdk.nativeAds().Release(slot_);
    holding_ = false;
}

void NativeAdSlot::Place(SdkSystem& sdk) {
    // The card is drawn over the whole game, so it shows only while nothing of the interface (a
    // loading screen, the fade, a popup) covers this element.
    Rect rect = ScreenRect();
    bool uncovered = UiRaycaster::TopHit(scene(), rect.Center()) == gameObject();
    if (uncovered) {
        coveredFor_ = 0;
        if (!holding_) Take(sdk);
    } else if (holding_ && (coveredFor_ += Time::unscaledDeltaTime()) >= kCoveredRelease) {
        GiveBack(sdk);
    }
    if (holding_) sdk.nativeAds().Place(slot_, rect, uncovered);
}

bool NativeAdSlot::filled() const {
    SdkSystem* sdk = Sdk();
    return sdk && !slot_.empty() && sdk->nativeAds().slotFilled(slot_);
}

void NativeAdSlot::Update() {
    earned_.RunAll();
    if (SdkSystem* sdk = Sdk(); sdk && wanted_) Place(*sdk);
}

// Still wanted: hidden by a popup and shown again, the slot fetches anew by itself.
void NativeAdSlot::OnDisable() {
    earned_.RunAll();  // a report that came in this frame still counts when the screen closes
    coveredFor_ = 0;
    if (SdkSystem* sdk = Sdk()) GiveBack(*sdk);
}

void NativeAdSlot::OnDestroy() {
    packagePaid_.Reset();
    earned_.Clear();
}

ENGINE_REGISTER_COMPONENT(NativeAdSlot)

}  // namespace engine::sdk
