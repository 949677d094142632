#pragma once
// What the analytics and attribution stand-ins send, appended as JSON lines to "events.jsonl" in the
// data folder, so a person or a test can read it:
//   {"t": 12.5, "sdk": "analytics", "name": "ad_impression", "params": {"ad_platform": "...", "value": 0.01}}
// Lines are written in send order and parameters in the order given. Safe from any thread.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace engine::sdk {

class EventLog {
  public:
    using Params = nlohmann::ordered_json;

    static constexpr const char* kFileName = "events.jsonl";

    // `time` is the game time at which the event was sent.
    void Append(double time, const std::string& sdk, const std::string& name, Params params);

    // The file in the current data folder.
    static std::filesystem::path Path();
    // Every line of the file that parses (tests and tools).
    static std::vector<nlohmann::ordered_json> ReadAll(const std::filesystem::path& path = Path());

  private:
    std::mutex mutex_;
    std::filesystem::path openPath_;
    std::ofstream file_;
    bool failureLogged_ = false;
};

// A stable stand-in for a secret in what is written down: a short hash, never the secret itself.
std::string SecretFingerprint(const std::string& secret);

}  // namespace engine::sdk
