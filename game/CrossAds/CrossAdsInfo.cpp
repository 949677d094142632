/*
 * Converts promotions between the remote list's text, the JSON of one stored entry and
 * CrossAdsInfo values. ParseList cuts entries and fields purely by separator and checks only the
 * field count and the id, while FromJson checks the type of each field it reads.
 */
#include "game/CrossAds/CrossAdsInfo.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"

namespace game {
namespace {

// Empty parts are kept: "a;;b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::optional<int> DecimalInteger(const std::string& text) {
    std::string digits = Trim(text);
    // Digits only, so " 12 " gives 12 while "+12" and "1.5" give null.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for int, such as 99999999999, ends here as null.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string CrossAdsInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["videoUrl"] = videoUrl;
    j["gameUrl"] = gameUrl;
    j["gameName"] = gameName;
    return j.dump();
}

std::optional<CrossAdsInfo> CrossAdsInfo::FromJson(const std::string& text) {
    nlohmann::json j;
    std::string problem;
    if (!engine::OutsideJson::Parse(text, j, problem) || !j.is_object()) return std::nullopt;
    // A missing text field reads as empty; null means the field is there with another type, which
    // fails the whole parse.
    auto text_of = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end()) return std::string();
        if (!it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto id = j.find("id");
    auto video = text_of("videoUrl"), game = text_of("gameUrl"), name = text_of("gameName");
    if (id == j.end() || !id->is_number_integer() || !video || !game || !name) return std::nullopt;
    return CrossAdsInfo(id->get<int>(), *video, *game, *name);
}

std::vector<CrossAdsInfo> CrossAdsInfo::ParseList(const std::string& text) {
    std::vector<CrossAdsInfo> list;
    for (const std::string& entry : Split(text, ';')) {
        if (Trim(entry).empty()) continue;
        std::vector<std::string> parts = Split(entry, '-');
        // The field count is tested first, so parts[1] to parts[3] exist whenever an id came out.
        std::optional<int> id = parts.size() >= 4 ? DecimalInteger(parts[0]) : std::nullopt;
        if (!id) {
            engine::Log::Warning("Cross Ads entry \"" + entry +
                                 "\" skipped: expected id-videoUrl-gameUrl-gameName with a decimal id");
            continue;
        }
        list.emplace_back(*id, parts[1], parts[2], parts[3]);
    }
    return list;
}

}  // namespace game
