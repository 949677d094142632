/*
 * Plays a scripted push service: the first use starts it and schedules the token and all messages,
 * and each one is later handed to its signal through Deliver. Subscribing and asking for
 * permission share Step, which returns a task and settles it with the scripted outcome.
 */
#include "engine/sdk/Messaging.h"

namespace engine::sdk {
namespace {

MessageReceivedEvent MessageFrom(const PushMessage& m) {
    MessageReceivedEvent e;
    e.from = m.from;
    e.link = m.link;
    e.data = m.data;
    // A message with neither title nor body is data only, so its notification stays unset and its
    // channel is dropped.
    if (!m.title.empty() || !m.body.empty()) {
        e.notification.emplace();
        e.notification->title = m.title;
        e.notification->body = m.body;
        if (!m.channel.empty()) e.notification->androidChannelId = m.channel;
    }
    return e;
}

}  // namespace

void Messaging::Start() {
    if (started_) return;
    // Set before anything is scheduled, so that the token and the messages are queued once however
    // many calls lead here.
    started_ = true;
    const MessagingScript& script = sdk_.sandbox().messaging;
    bool threaded = script.threaded;
    // The notification thread comes up with the service, not in the frame of the first notification.
    if (threaded) sdk_.threadOf(kKey).Start();
    sdk_.After(script.tokenSeconds, [this, threaded, token = script.token] {
        sdk_.Deliver(kKey, threaded, [this, token] { tokenReceived.Emit("", token); });
    });
    // Each callback holds its own copy of the message, so it doesn't depend on the script's list
    // when it fires.
    for (const PushMessage& m : script.messages)
        sdk_.After(m.at, [this, threaded, m] {
            sdk_.Deliver(kKey, threaded, [this, m] { messageReceived.Emit("", MessageFrom(m)); });
        });
}

Task<> Messaging::Step(StepOutcome outcome, const std::string& what, std::function<void()> onCompleted) {
    Start();
    Task<> task(sdk_.mainThread());
    // The callback keeps a copy of the task that the caller receives, and settles that same
    // operation 0.1 seconds later.
    sdk_.After(0.1, [task, outcome, what, onCompleted = std::move(onCompleted)] {
        switch (outcome) {
            case StepOutcome::Completed:
                // Runs before the task completes, so code waiting on a subscription already finds
                // the topic in topics().
                if (onCompleted) onCompleted();
                return task.Complete(Done{});
            case StepOutcome::Faulted:
                return task.Fault(
                    {TaskError{what + " failed (sandbox)", "Unknown"}, TaskError{"no connection", ""}});
            case StepOutcome::Canceled:
                return task.Cancel();
        }
    });
    return task;
}

Task<> Messaging::SubscribeAsync(const std::string& topic) {
    // The topic is recorded only on the Completed outcome; subscribing twice to the same one lists
    // it twice.
    return Step(sdk_.sandbox().messaging.subscribe, "subscribing to " + topic,
                [this, topic] { topics_.push_back(topic); });
}

Task<> Messaging::RequestPermissionAsync() {
    // A granted permission leaves nothing to record, so no function is passed, and Step checks for
    // that before calling it.
    return Step(sdk_.sandbox().messaging.permission, "the notification permission", nullptr);
}

void Messaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    tokenOnInit_ = enabled;
    Start();
}

}  // namespace engine::sdk
