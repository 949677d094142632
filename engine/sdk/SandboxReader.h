#pragma once
// Reads typed values out of a sandbox's JSON, remembering the first problem with where it was found
// ("file: networks.unitMediation.fillRate: expected a number from 0 to 1").
#include <nlohmann/json.hpp>

#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

class SandboxReader {
  public:
    // A year: longer than any scripted wait, far inside every duration type.
    static constexpr double kMaxSeconds = 365.0 * 24 * 3600;

    explicit SandboxReader(std::string origin) : origin_(std::move(origin)) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void Fail(const std::string& path, std::string_view expected);

    // Each reads `key` of `object` into `out` when present; a present value of the wrong kind fails.
    void Number(const nlohmann::ordered_json& object, const std::string& path, const char* key, double& out,
                double min = -1e300, double max = 1e300);
    void Integer(const nlohmann::ordered_json& object, const std::string& path, const char* key, int& out,
                 int min = INT_MIN, int max = INT_MAX);
    // A delay or duration: from 0 to kMaxSeconds, so that it fits every clock it is added to.
    void Seconds(const nlohmann::ordered_json& object, const std::string& path, const char* key,
                 double& out) {
        Number(object, path, key, out, 0, kMaxSeconds);
    }
    void Boolean(const nlohmann::ordered_json& object, const std::string& path, const char* key, bool& out);
    void Text(const nlohmann::ordered_json& object, const std::string& path, const char* key,
              std::string& out);
    // [min, max] or a single number for both, each from lowest to highest.
    void Range(const nlohmann::ordered_json& object, const std::string& path, const char* key, double& min,
               double& max, double lowest, double highest);
    // The member as an object, or null when absent (fails when present and not an object).
    const nlohmann::ordered_json* Object(const nlohmann::ordered_json& object, const std::string& path,
                                         const char* key);
    // Warns about members that are not among `known` (typos would otherwise pass unnoticed).
    void RejectUnknown(const nlohmann::ordered_json& object, const std::string& path,
                       std::initializer_list<std::string_view> known);

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

  private:
    std::string origin_;
    std::string error_;
};

}  // namespace engine::sdk
