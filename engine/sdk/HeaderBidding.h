#pragma once
// Stand-in of a header-bidding SDK that bids into a mediation SDK: start-up settings, and bid requests for
// banner and video slots that succeed with a bid response or fail with an error after the sandbox's
// latency (fill rate = chance of a bid). Sandbox key: "headerBidding".
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

struct BidResponse {
    std::string slot;
    double price = 0;
    // What the mediation SDK is given as a local extra parameter.
    std::string Payload() const;
};

struct BidError {
    int code = 0;
    std::string message;
    std::string Payload() const { return "error " + std::to_string(code) + ": " + message; }
};

class HeaderBidding {
  public:
    static constexpr const char* kKey = "headerBidding";

    explicit HeaderBidding(SdkSystem& sdk) : sdk_(sdk) {}
    static HeaderBidding& Get() { return SdkSystem::Current().headerBidding(); }

    void Initialize(const std::string& appId);
    bool IsInitialized() const { return !appId_.empty(); }
    void SetTestMode(bool on) { testMode_ = on; }
    void EnableLogging(bool on) { logging_ = on; }
    void UseGeoLocation(bool on) { geoLocation_ = on; }
    void SetRenderingPolicy(std::string policy) { renderingPolicy_ = std::move(policy); }
    void SetBidTarget(std::string mediation) { bidTarget_ = std::move(mediation); }
    void SetSupportedRichMediaVersions(std::vector<std::string> versions) {
        richMedia_ = std::move(versions);
    }

    bool testMode() const { return testMode_; }
    bool logging() const { return logging_; }
    bool geoLocation() const { return geoLocation_; }
    const std::string& renderingPolicy() const { return renderingPolicy_; }
    const std::string& bidTarget() const { return bidTarget_; }
    const std::vector<std::string>& richMediaVersions() const { return richMedia_; }

    SdkSystem& sdk() { return sdk_; }

  private:
    SdkSystem& sdk_;
    std::string appId_;
    bool testMode_ = false, logging_ = false, geoLocation_ = false;
    std::string renderingPolicy_, bidTarget_;
    std::vector<std::string> richMedia_;
};

enum class BidKind { Banner, Video };

// One bid request. Load starts it; the answer arrives on the main thread unless the request was disposed.
class BidRequest : public std::enable_shared_from_this<BidRequest> {
  public:
    static std::shared_ptr<BidRequest> Create(BidKind kind, int width, int height, std::string slot);

    Signal<const BidResponse&> onSuccess;
    Signal<const BidError&> onFailure;

    void Load();
    void Dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }
    BidKind kind() const { return kind_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& slot() const { return slot_; }

    BidRequest(BidKind kind, int width, int height, std::string slot)
        : kind_(kind), width_(width), height_(height), slot_(std::move(slot)) {}

  private:
    BidKind kind_;
    int width_, height_;
    std::string slot_;
    bool loading_ = false, disposed_ = false;
};

}  // namespace engine::sdk
