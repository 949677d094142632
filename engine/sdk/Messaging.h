#pragma once
// Stand-in of a push-messaging service: a registration token and the sandbox's scripted messages,
// delivered through notifications (on the service's own thread when the sandbox says so), topic
// subscription and the notification permission as tasks. The service starts with its first use; the
// token and the messages are timed from then.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/Signal.h"
#include "engine/sdk/Task.h"

namespace engine::sdk {

struct PushNotification {
    std::string title, body;
    std::optional<std::string> androidChannelId;
};

struct MessageReceivedEvent {
    std::string from, link;
    std::optional<PushNotification> notification;
    std::vector<std::pair<std::string, std::string>> data;
};

class Messaging {
  public:
    static constexpr const char* kKey = "messaging";

    explicit Messaging(SdkSystem& sdk) : sdk_(sdk) {}
    static Messaging& Get() { return SdkSystem::Current().messaging(); }

    // (sender, event) and (sender, token); the sender is an empty text in the sandbox.
    Signal<const std::string&, const MessageReceivedEvent&> messageReceived;
    Signal<const std::string&, const std::string&> tokenReceived;

    Task<> SubscribeAsync(const std::string& topic);
    Task<> RequestPermissionAsync();
    void SetTokenRegistrationOnInitEnabled(bool enabled);
    bool tokenRegistrationOnInit() const { return tokenOnInit_; }
    const std::vector<std::string>& topics() const { return topics_; }

  private:
    void Start();
    Task<> Step(StepOutcome outcome, const std::string& what, std::function<void()> onCompleted);

    SdkSystem& sdk_;
    bool started_ = false, tokenOnInit_ = true;
    std::vector<std::string> topics_;
};

}  // namespace engine::sdk
