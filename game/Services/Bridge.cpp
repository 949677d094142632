#include "game/Services/Bridge.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace game {

Bridge* Bridge::Instance() {
    if (applicationIsQuitting) {
        engine::Log::Error(
            "[Singleton] Instance 'Bridge' already destroyed on application quit. Won't create again - "
            "returning null.");
        return nullptr;
    }
    if (!instance) {
        std::lock_guard lock(lockObject);
        if (!instance) {
            engine::Scene& scene = engine::Scene::Current();
            Bridge* found = scene.FindObjectOfType<Bridge>();
            if (found == nullptr) {
                engine::SceneObject* object = scene.CreateObject("Bridge");
                found = static_cast<Bridge*>(
                    engine::TypeRegistry::AddTo(*object, *engine::TypeRegistry::Find(typeid(Bridge))));
            }
            instance = found;
            found->gameObject()->DontDestroyOnLoad();
        }
    }
    return instance.get();
}

void Bridge::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->DontDestroyOnLoad();
}

void Bridge::OnDestroy() {
    if (instance.get() == this) applicationIsQuitting = true;
}

void Bridge::ShowInterstitialAd(bool) {
    engine::Log::Info("Show Interstitial Ad");
}

void Bridge::SendEventToFirebase(const std::string& eventName) {
    LogEventFirebaseOnMainThread.push_back([eventName] { engine::Log::Info(eventName); });
}

void Bridge::SendEventLoadLevel(int lv) {
    std::string text = std::to_string(lv);
    if (lv < 10) text = "0" + text;
    engine::Log::Info("Load Level " + text);
    SendEventToFirebase("LevelLoaded_" + text);
}

void Bridge::AdvancedTrackingLevelCompleted(int) {}

void Bridge::HideAdmobBannerAd() {
    engine::Log::Info("Hide Admob Banner Ad");
}

void Bridge::ShowMaxBannerAd() {
    engine::Log::Info("Show Max Banner Ad");
}

ENGINE_REGISTER_COMPONENT(Bridge)

}  // namespace game
