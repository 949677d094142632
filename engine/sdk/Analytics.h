#pragma once
// Stand-in of an analytics SDK (the first part of a combined analytics, remote-configuration and messaging
// SDK): an asynchronous dependency check with a status, a collection switch, and events with named
// parameters, appended to the event log as sdk "analytics".
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/Task.h"

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* ToString(DependencyStatus status);

struct Parameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

class Analytics {
  public:
    explicit Analytics(SdkSystem& sdk) : sdk_(sdk) {}
    static Analytics& Get() { return SdkSystem::Current().analytics(); }

    // Finishes after the sandbox's latency with the sandbox's status ("available", "missing", ...).
    Task<DependencyStatus> CheckAndFixDependenciesAsync();
    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool collecting() const { return collecting_; }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
        LogEvent(name, {{parameter, value}});
    }

  private:
    SdkSystem& sdk_;
    bool collecting_ = true;
};

}  // namespace engine::sdk
