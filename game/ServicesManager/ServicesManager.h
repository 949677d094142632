#pragma once
// Starts the outside services that are not advertising networks and reports level completions with the
// days since the player's first tracked completion. Until the analytics service is wired in, its start-up
// always succeeds: the manager is ready from its first activation, and a tracked completion is written to
// the log.
//
// ExecuteOnMainThread takes work from any thread and is drained on the main thread once per frame.
#include "engine/sdk/MainThreadQueue.h"
#include "game/Singleton/SingletonServices.h"

namespace game {

class ServicesManager : public SingletonServices<ServicesManager> {
  public:
    static constexpr const char* kFirstPlayDateKey = "first_play_date";

    // The analytics service is ready; the bridge sends its queued events from then on.
    bool isFirebaseInitialized = false;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;

    // Queued: "Logged: Level N completed on day D", in the next per-frame step.
    void TrackLevelCompletion(int levelNumber);
    // Whole days since local midnight of the first tracked completion; the first call stores today.
    int GetDaySinceFirstPlay();

    void Start() override;
    void Update() override;
};

}  // namespace game
