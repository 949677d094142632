/*
 * Plays the analytics SDK from the sandbox's script. A dependency check turns the scripted word
 * into a status at once and completes its task after the scripted delay. Events skip that
 * machinery: while collection is on, they go straight to the event log, stamped with game time.
 */
#include "engine/sdk/Analytics.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/sdk/EventLog.h"

namespace engine::sdk {
namespace {

// Compares without regard to case and takes both the short and the long form, so "Missing" and
// "UnavailableMissing" give the same status. A word that matches no entry becomes
// UnavailableOther.
DependencyStatus StatusNamed(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, DependencyStatus> kNames[] = {
        {"available", DependencyStatus::Available},
        {"disabled", DependencyStatus::UnavailableDisabled},
        {"invalid", DependencyStatus::UnavailableInvalid},
        {"missing", DependencyStatus::UnavailableMissing},
        {"permission", DependencyStatus::UnavailablePermission},
        {"updaterequired", DependencyStatus::UnavailableUpdaterequired},
        {"updating", DependencyStatus::UnavailableUpdating}};
    for (auto& [n, status] : kNames)
        if (lower == n || lower == std::string("unavailable") + n) return status;
    return DependencyStatus::UnavailableOther;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached when the value is none of the enumerators, for instance after a cast from an
    // integer.
    return "UnavailableOther";
}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
    Task<DependencyStatus> task(sdk_.mainThread());
    // Read at the call, so a sandbox change during the delay does not alter a check already under
    // way.
    DependencyStatus status = StatusNamed(sdk_.sandbox().dependencies);
    sdk_.After(sdk_.sandbox().dependencySeconds, [task, status] { task.Complete(status); });
    return task;
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Events logged while collection is off are dropped, not kept for later.
    if (!collecting_) return;
    EventLog::Params params = EventLog::Params::object();
    // The visit stores each value with its own type, so numbers are not turned into text. When two
    // parameters share a name, the later one replaces the earlier.
    for (const Parameter& p : parameters)
        std::visit([&params, &p](const auto& v) { params[p.name] = v; }, p.value);
    sdk_.eventLog().Append(sdk_.gameTime(), "analytics", name, std::move(params));
}

}  // namespace engine::sdk
