/*
 * Sends three bid requests against a scripted queue of outcomes and checks that the callbacks
 * match the order of the Load calls.
 */
#include <gtest/gtest.h>

#include "engine/sdk/HeaderBidding.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

TEST(HeaderBidding, BidRequestsSucceedOrFailAsScriptedAndDisposedOnesStaySilent) {
    test::SdkScene scene;
    HeaderBidding& bidding = scene.sdk().headerBidding();
    bidding.Initialize("app-id");
    // Outcomes are used up in Load order: a gets a bid, b gets error 3, and c would get a bid but
    // is disposed first.
    scene.sdk().network(HeaderBidding::kKey).loads = {LoadOutcome{true, 0.5, 0.02, {}, {}},
                                                      LoadOutcome{false, 0.5, {}, 3, "no bid"},
                                                      LoadOutcome{true, 0.5, {}, {}, {}}};
    std::vector<std::string> seen;
    auto request = [&](const std::string& slot) {
        auto r = BidRequest::Create(BidKind::Video, 320, 480, slot);
        r->onSuccess.Connect([&seen](const BidResponse& b) { seen.push_back("bid " + b.slot); });
        r->onFailure.Connect(
            [&seen](const BidError& e) { seen.push_back("error " + std::to_string(e.code)); });
        r->Load();
        // Returning the request lets the caller keep it alive until its answer is due.
        return r;
    };
    auto a = request("a");
    auto b = request("b");
    auto c = request("c");
    c->Dispose();
    // The answers are due at 0.5 seconds, after Dispose.
    scene.harness.Advance(0.6f);
    EXPECT_EQ(seen, (std::vector<std::string>{"bid a", "error 3"}));
}
