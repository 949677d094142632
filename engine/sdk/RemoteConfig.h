#pragma once
// Stand-in of a remote-configuration service: declared defaults, a fetch whose outcome the sandbox
// scripts (values from the sandbox or fetched as a JSON object from an http(s) address; failure,
// throttling, pending, cancel; offline fails), activation of what was fetched, and values as text or
// boolean. Keys enumerate in sorted order and include the declared defaults.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/Task.h"

namespace engine::sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};  // of the last successful fetch
    std::chrono::system_clock::time_point throttledEndTime{};
};

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;
    const std::string& StringValue() const { return text; }
    // "1", "true", "t", "yes", "y", "on" (any case) are true; anything else false.
    bool BooleanValue() const;
};

class WebRequest;

class RemoteConfig {
  public:
    explicit RemoteConfig(SdkSystem& sdk);
    ~RemoteConfig();
    static RemoteConfig& Get() { return SdkSystem::Current().remoteConfig(); }

    Task<> SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults);
    Task<> FetchAsync(double cacheExpirationSeconds);
    // True when the fetched values differed from the active ones.
    Task<bool> ActivateAsync();

    const ConfigInfo& Info() const { return info_; }
    std::vector<std::string> Keys() const;
    ConfigValue GetValue(const std::string& key) const;

    // The values of a downloaded configuration: a JSON object of texts (numbers and booleans are taken
    // as their text). False with `problem` set when the text is no such object; other members are skipped
    // with one warning each, naming `origin`.
    static bool ParseValues(std::string_view text, const std::string& origin,
                            std::map<std::string, std::string>& values, std::string& problem);

  private:
    void FinishFetch(const Task<>& task, std::map<std::string, std::string> values);
    void PollDownload(Task<> task);

    SdkSystem& sdk_;
    ConfigInfo info_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool haveFetched_ = false;
    std::unique_ptr<WebRequest> download_;
};

}  // namespace engine::sdk
