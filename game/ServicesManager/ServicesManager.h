#pragma once
// Starts the outside services that are not ad networks: the social-network SDK (app activation at every
// start) and the analytics, remote-configuration and messaging SDK. It declares the remote defaults,
// fetches the remote values at every start and applies them to the ad manager, the banner network and
// cross promotion; subscribes to the app's push topic and hands the push token to attribution; and sends
// the level-completion events with the days since the first tracked completion.
//
// ExecuteOnMainThread takes work from any thread (the push token arrives on the messaging service's own
// thread) and is drained on the main thread once per frame.
#include <string>
#include <vector>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/Messaging.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Signal.h"
#include "game/Singleton/SingletonServices.h"

namespace game {

class ServicesManager : public SingletonServices<ServicesManager> {
  public:
    engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
    bool isFirebaseInitialized = false;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;
    std::string topic;

    bool IsFirebaseInitialized() const { return isFirebaseInitialized; }
    void TrackLevelCompletion(int levelNumber);
    int GetDaySinceFirstPlay();
    engine::sdk::Task<> FetchDataAsync();
    void FetchComplete(const engine::sdk::Task<>& fetchTask);
    bool LogTaskCompletion(const engine::sdk::Task<>& task, const std::string& operation);
    void OnMessageReceived(const std::string& sender, const engine::sdk::MessageReceivedEvent& e);
    void OnTokenReceived(const std::string& sender, const std::string& token);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("topic", &ServicesManager::topic);
    }

  private:
    void InitializeFirebase();
    void InitializeFirebaseRemoteConfig();
    void InitializeFirebaseMessaging();
    void ApplyRemoteValues();

    std::vector<engine::sdk::Connection> connections_;  // after the queue: gone before it
};

}  // namespace game
