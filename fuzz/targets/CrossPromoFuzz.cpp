// Cross-promotion data: the remote list of apps and a stored record, read without a crash.
#include "fuzz/FuzzTarget.h"
#include "game/CrossAds/CrossAdsInfo.h"

RAGFLING_FUZZ_TARGET(crosspromo) {
    const std::string text(fuzz::Text(data, size));
    (void)game::CrossAdsInfo::ParseList(text);
    if (auto info = game::CrossAdsInfo::FromJson(text)) (void)game::CrossAdsInfo::FromJson(info->ToJson());
    return 0;
}
