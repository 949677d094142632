#pragma once
// How the outside-service stand-ins behave: a JSON file given with --sandbox, or the embedded default in
// which every ad network fills after 1-3 s with a revenue estimate, every service starts and the device
// is online, so the game works offline out of the box.
//
//   {
//     "seed": 1, "online": true,
//     "networks": {
//       "default": {"fillRate": 1, "loadSeconds": [1, 3], "revenue": [0.001, 0.02], "showSeconds": 5,
//                   "threadedNotifications": true},
//       "unitMediation": {"name": "Unit Mediation", "loads": [{"fill": false, "code": 204}, {"revenue":
//       0.004}],
//                         "shows": ["skip", "complete", "fail"]}
//     },
//     "remoteConfig": {"values": {"adduration": "45"}, "url": "", "fetch": "success", "fetchSeconds": 0.5},
//     "analytics": {"dependencies": "available"},
//     "messaging": {"token": "...", "threaded": true, "messages": [{"at": 3, "title": "Hi", "data": {"k":
//     "v"}}]}, "social": {"initializes": true}
//   }
//
// Every network starts from "default" and overrides what it names. Network keys: unitMediation,
// appKeyMediation, headerBidding, appOpenAds, fallbackAds, nativeAds.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdk {

// One scripted answer to a load request; unset fields come from the network's random settings.
struct LoadOutcome {
    std::optional<bool> fill;
    std::optional<double> seconds;
    std::optional<double> revenue;
    std::optional<int> code;
    std::optional<std::string> message;
};

// How a viewer treats a full-screen ad: watches it to the end, closes it early, or it fails to show.
enum class ShowOutcome { Complete, Skip, Fail };

struct NetworkScript {
    std::string name;                          // shown on the test ads
    std::string adSource = "Sandbox Network";  // the network that filled, as a mediation reports it
    double initSeconds = 0.5;
    bool initFails = false;
    double fillRate = 1;
    double loadSecondsMin = 1, loadSecondsMax = 3;
    double revenueMin = 0.001, revenueMax = 0.02;  // per impression, in USD
    int failureCode = 204;
    std::string failureMessage = "No fill";
    double showFailureRate = 0;
    int showFailureCode = 300;
    std::string showFailureMessage = "Ad failed to show";
    double showSeconds = 5;  // length of a full-screen ad
    double skipRate = 0;     // chance that the viewer closes a full-screen ad early
    double skipAfterSeconds = 1;
    // Revenue, reward and impression notifications (as real SDKs raise them) arrive on a thread of the
    // network's own; load, show and close notifications always arrive on the main thread.
    bool threadedNotifications = true;
    std::deque<LoadOutcome> loads;  // used in order before the random answers
    std::deque<ShowOutcome> shows;
};

enum class FetchOutcome { Success, Error, Throttled, Pending, Canceled };

struct RemoteConfigScript {
    std::vector<std::pair<std::string, std::string>> values;  // in the file's order
    std::string url;  // http(s) address of a JSON object of text values, fetched instead of `values`
    FetchOutcome fetch = FetchOutcome::Success;
    double fetchSeconds = 0.5;
    double throttleSeconds = 3600;
};

struct PushMessage {
    double at = 0;  // seconds after the messaging service starts
    std::string from, title, body, channel, link;
    std::vector<std::pair<std::string, std::string>> data;
};

// Outcome of an asynchronous service step: "completed", "faulted" or "canceled".
enum class StepOutcome { Completed, Faulted, Canceled };

struct MessagingScript {
    std::string token = "sandbox-push-token";
    double tokenSeconds = 1;
    bool threaded = true;
    StepOutcome subscribe = StepOutcome::Completed;
    StepOutcome permission = StepOutcome::Completed;
    std::vector<PushMessage> messages;
};

class Sandbox {
  public:
    unsigned seed = 1;
    bool online = true;
    std::map<std::string, NetworkScript, std::less<>> networks;  // every known key, filled
    RemoteConfigScript remoteConfig;
    std::string dependencies = "available";  // the analytics SDK's dependency status
    double dependencySeconds = 0.2;
    MessagingScript messaging;
    bool socialInitializes = true;
    double socialSeconds = 0.2;

    // The network's script (a known key; asserted).
    NetworkScript& network(std::string_view key);
    const NetworkScript& network(std::string_view key) const;

    static const std::vector<std::string>& NetworkKeys();

    // Reads a sandbox. On a problem, logs what was expected and where, and answers nullopt.
    static std::optional<Sandbox> Parse(std::string_view json, const std::string& origin);
    static Sandbox Default();

    // The sandbox of this run: the one loaded, else the default. Stand-ins copy it when they start.
    static const Sandbox& Current();
    static void SetCurrent(Sandbox sandbox);
    // Loads FILE as the current sandbox; false (with a log line) leaves the current one in place.
    static bool Load(const std::string& path);
};

}  // namespace engine::sdk
