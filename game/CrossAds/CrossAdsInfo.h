#pragma once
// One promoted app: its number (which names the cached video), the video to download, the address a tap
// opens and the name shown under the video.
#include <optional>
#include <string>
#include <vector>

namespace game {

class CrossAdsInfo {
  public:
    int id = 0;
    std::string videoUrl;
    std::string gameUrl;
    std::string gameName;

    CrossAdsInfo() = default;
    CrossAdsInfo(int id_, std::string videoUrl_, std::string gameUrl_, std::string gameName_)
        : id(id_),
          videoUrl(std::move(videoUrl_)),
          gameUrl(std::move(gameUrl_)),
          gameName(std::move(gameName_)) {}

    // {"id":3,"videoUrl":"...","gameUrl":"...","gameName":"..."}, the fields in that order.
    std::string ToJson() const;
    // Null when the text is not such an object.
    static std::optional<CrossAdsInfo> FromJson(const std::string& text);

    // The remote list: entries separated by ";", each "id-videoUrl-gameUrl-gameName" (text after a fourth
    // "-" is ignored). An entry with fewer than four fields or an id that is not a decimal integer is
    // skipped with a log line naming it; empty entries are skipped quietly.
    static std::vector<CrossAdsInfo> ParseList(const std::string& text);

    bool operator==(const CrossAdsInfo&) const = default;
};

}  // namespace game
