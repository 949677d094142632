/*
 * Answers bid requests from a scripted decision after its delay, with either a priced response or
 * an error. A request looks up the shared bidding object when it loads, so that object must have
 * been given an app identifier first.
 */
#include "engine/sdk/HeaderBidding.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine::sdk {

std::string BidResponse::Payload() const {
    char price[32];
    // Six decimals are always written: slot "top" at 0.0125 gives "bid top 0.012500".
    std::snprintf(price, sizeof price, "%.6f", this->price);
    return "bid " + slot + " " + price;
}

void HeaderBidding::Initialize(const std::string& appId) {
    if (appId.empty()) {
        Log::Error(sdk_.network(kKey).name + ": initialisation failed: expected an app identifier");
        return;
    }
    appId_ = appId;
}

std::shared_ptr<BidRequest> BidRequest::Create(BidKind kind, int width, int height, std::string slot) {
    return std::make_shared<BidRequest>(kind, width, height, std::move(slot));
}

void BidRequest::Load() {
    if (loading_ || disposed_) return;
    loading_ = true;
    HeaderBidding& bidding = HeaderBidding::Get();
    SdkSystem& sdk = bidding.sdk();
    if (!bidding.IsInitialized()) {
        sdk.After(0, [self = shared_from_this()] {
            self->loading_ = false;
            if (!self->disposed_) self->onFailure.Emit(BidError{1, "SDK not initialised"});
        });
        return;
    }
    LoadDecision d = sdk.DecideLoad(HeaderBidding::kKey);
    sdk.After(d.seconds, [self = shared_from_this(), d] {
        // Cleared before the signals, so a handler may call Load again at once. A disposed request
        // ends silently, and Load then refuses to start it.
        self->loading_ = false;
        if (self->disposed_) return;
        if (d.fill)
            self->onSuccess.Emit(BidResponse{self->slot_, d.revenue});
        else
            self->onFailure.Emit(BidError{d.code, d.message});
    });
}

}  // namespace engine::sdk
