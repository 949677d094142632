/*
 * Keeps three sets of text values: declared defaults, the last fetched set and the active set. A
 * successful fetch, scripted or downloaded, ends in FinishFetch, which fills only fetched_;
 * GetValue and Keys do not see those values until ActivateAsync copies them to active_. The
 * returned tasks are settled from callbacks given to the SDK's After, and a download is polled the
 * same way instead of blocking.
 */
#include "engine/sdk/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"
#include "engine/sdk/WebRequest.h"

namespace engine::sdk {

bool ConfigValue::BooleanValue() const {
    std::string lower;
    // The cast matters for non-ASCII bytes: a negative char passed to tolower is undefined
    // behaviour.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

RemoteConfig::RemoteConfig(SdkSystem& sdk) : sdk_(sdk) {}
// Defined here because the header only declares WebRequest, and unique_ptr needs the complete type
// to delete it.
RemoteConfig::~RemoteConfig() = default;

Task<> RemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults) {
    // Merges into the earlier defaults: a repeated key takes the later value, and keys not named
    // here stay.
    for (auto& [key, value] : defaults) defaults_[key] = value;
    Task<> task(sdk_.mainThread());
    sdk_.After(0, [task] { task.Complete(Done{}); });
    return task;
}

Task<> RemoteConfig::FetchAsync(double) {
    Task<> task(sdk_.mainThread());
    const RemoteConfigScript& script = sdk_.sandbox().remoteConfig;
    sdk_.After(script.fetchSeconds, [this, task] {
        // Looked up again once the delay is over, so the outcome comes from the script as it is
        // then; only the delay was read at the call.
        const RemoteConfigScript& script = sdk_.sandbox().remoteConfig;
        auto fail = [this, &task](FetchFailureReason reason, const std::string& message) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = reason;
            task.Fault({TaskError{message, ""}});
        };
        if (!sdk_.online()) return fail(FetchFailureReason::Error, "the device is offline");
        switch (script.fetch) {
            case FetchOutcome::Error:
                return fail(FetchFailureReason::Error, "fetch failed (sandbox)");
            case FetchOutcome::Throttled:
                info_.throttledEndTime = std::chrono::system_clock::now() +
                                         std::chrono::seconds(static_cast<long long>(script.throttleSeconds));
                return fail(FetchFailureReason::Throttled, "fetch throttled (sandbox)");
            case FetchOutcome::Pending:
                // The task completes as it does on success, but nothing is stored in fetched_, so
                // a caller has to look at lastFetchStatus to tell the two apart.
                info_.lastFetchStatus = LastFetchStatus::Pending;
                return task.Complete(Done{});
            case FetchOutcome::Canceled:
                // A cancel leaves info_ as the previous fetch set it.
                return task.Cancel();
            case FetchOutcome::Success:
                break;
        }
        // An address takes precedence: the scripted values are used only when there is none.
        if (script.url.empty()) return FinishFetch(task, {script.values.begin(), script.values.end()});
        download_ = WebRequest::Get(script.url, true);
        PollDownload(task);
    });
    return task;
}

void RemoteConfig::PollDownload(Task<> task) {
    if (!download_->isDone()) {
        sdk_.After(0, [this, task] { PollDownload(task); });
        return;
    }
    // Taking the request out of the member frees it on every return below.
    std::unique_ptr<WebRequest> download = std::move(download_);
    auto fail = [this, &task](const std::string& message) {
        Log::Warning("remote configuration: " + message);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        task.Fault({TaskError{message, ""}});
    };
    if (download->result() != WebResult::Success)
        return fail("fetching " + download->url() + " failed: " + download->error());
    std::map<std::string, std::string> values;
    std::string problem;
    if (!ParseValues(download->data(), download->url(), values, problem)) return fail(problem);
    FinishFetch(task, std::move(values));
}

bool RemoteConfig::ParseValues(std::string_view text, const std::string& origin,
                               std::map<std::string, std::string>& values, std::string& problem) {
    nlohmann::json json;
    if (!OutsideJson::Parse(text, json, problem) || !json.is_object()) {
        // Text such as [1] parses but is no object, so there may be no parser message to add in
        // brackets.
        problem = origin + ": expected a JSON object of text values" +
                  (problem.empty() ? "" : " (" + problem + ")");
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Numbers and booleans keep their JSON spelling: 45 becomes "45" and true becomes "true",
        // which BooleanValue accepts.
        if (it->is_string())
            values[it.key()] = it->get<std::string>();
        else if (it->is_number() || it->is_boolean())
            values[it.key()] = it->dump();
        else
            Log::Warning("remote configuration: " + origin + ": " + it.key() +
                         ": expected a text value; skipped");
    }
    return true;
}

void RemoteConfig::FinishFetch(const Task<>& task, std::map<std::string, std::string> values) {
    fetched_ = std::move(values);
    haveFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    // Invalid stands for no failure here and clears the reason left by an earlier fetch.
    info_.lastFetchFailureReason = FetchFailureReason::Invalid;
    info_.fetchTime = std::chrono::system_clock::now();
    task.Complete(Done{});
}

Task<bool> RemoteConfig::ActivateAsync() {
    Task<bool> task(sdk_.mainThread());
    // Compared before the copy below, which would make both sets equal. Clearing haveFetched_
    // makes a second activation without a new fetch answer false.
    bool changed = haveFetched_ && fetched_ != active_;
    if (haveFetched_) active_ = fetched_;
    haveFetched_ = false;
    sdk_.After(0, [task, changed] { task.Complete(changed); });
    return task;
}

std::vector<std::string> RemoteConfig::Keys() const {
    // The map serves as a sorted set, so a key that is both declared and active is listed once.
    std::map<std::string, bool> keys;
    for (const auto& [k, v] : defaults_) keys[k] = true;
    for (const auto& [k, v] : active_) keys[k] = true;
    std::vector<std::string> out;
    for (const auto& [k, v] : keys) out.push_back(k);
    return out;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    // A fetched value wins over a default, even when its text is empty. A key found in neither set
    // gives empty text with the source Static.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

}  // namespace engine::sdk
