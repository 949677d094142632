/*
 * Checks push messaging in two ways: events that the service raises by itself on its own thread,
 * and tasks whose scripted results are delivered on the main thread. The script is filled in
 * before the service is first used.
 */
#include <gtest/gtest.h>

#include "engine/sdk/EventRecorder.h"
#include "engine/sdk/Messaging.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

TEST(Messaging, TokenAndMessagesArriveOnTheServiceThreadAfterItStarts) {
    test::SdkScene scene;
    MessagingScript& script = scene.sdk().sandbox().messaging;
    script.token = "push-token";
    // The first value is the time in seconds at which the message is delivered, here 2.
    script.messages.push_back(PushMessage{2, "sender", "Title", "Body", "chan", "", {{"k", "v"}}});
    Messaging& messaging = scene.sdk().messaging();
    test::EventRecorder events;
    std::string token;
    std::optional<MessageReceivedEvent> message;
    messaging.tokenReceived.Connect([&](const std::string&, const std::string& t) {
        events.Note("token");
        token = t;
    });
    messaging.messageReceived.Connect([&](const std::string&, const MessageReceivedEvent& e) {
        events.Note("message");
        message = e;
    });
    // Five seconds pass without a token although handlers are connected; fetching the messaging
    // object and connecting to it don't start the service.
    scene.Settle(5);
    EXPECT_FALSE(events.Has("token")) << "nothing before the service is used";
    // This first real call starts the service, even though it switches token registration off, and
    // the token still arrives. The 2.1 seconds that follow cover the message due at 2.
    messaging.SetTokenRegistrationOnInitEnabled(false);
    scene.Settle(2.1f);
    EXPECT_TRUE(events.OffMainThread("token"));
    EXPECT_EQ(token, "push-token");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->notification->title, "Title");
    EXPECT_EQ(message->notification->androidChannelId, "chan");
    EXPECT_EQ(message->data[0].first, "k");
}

TEST(Messaging, SubscriptionAndPermissionFinishAsScripted) {
    test::SdkScene scene;
    scene.sdk().sandbox().messaging.subscribe = StepOutcome::Faulted;
    scene.sdk().sandbox().messaging.permission = StepOutcome::Canceled;
    Messaging& messaging = scene.sdk().messaging();
    std::optional<TaskStatus> subscribe, permission;
    std::vector<TaskError> errors;
    messaging.SubscribeAsync("com.example").ContinueOnMainThread([&](const Task<>& t) {
        subscribe = t.status();
        errors = t.Errors();
    });
    messaging.RequestPermissionAsync().ContinueOnMainThread(
        [&](const Task<>& t) { permission = t.status(); });
    scene.harness.Advance(0.3f);
    EXPECT_EQ(subscribe, TaskStatus::Faulted);
    EXPECT_EQ(permission, TaskStatus::Canceled);
    // The fault carries two errors and just the first has an SDK code, so callers looking for a
    // code must go through the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].sdkCode, "Unknown");
    EXPECT_TRUE(errors[1].sdkCode.empty());
    // A failed subscription must not leave its topic in the list.
    EXPECT_TRUE(messaging.topics().empty());
}
