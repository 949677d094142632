/*
 * Loads the settings of the ad networks and checks that the identifiers are filled in and that two
 * credentials have the right length and character set. No scene is needed, because the settings
 * classes are called directly. The credentials are checked by shape, so their values do not appear
 * in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "game/AdsManager/Settings/AdmobSettings.h"
#include "game/AdsManager/Settings/AttributionSettings.h"
#include "game/AdsManager/Settings/BackupAdsSettings.h"
#include "game/AdsManager/Settings/IronSourceSettings.h"
#include "game/AdsManager/Settings/MAXSettings.h"

using namespace game;

TEST(AdsSettings, EveryNetworkHasItsAndroidIdentifiersInItsAsset) {
    auto admob = AdmobSettings::LoadInstance();
    auto ironSource = IronSourceSettings::LoadInstance();
    auto max = MAXSettings::LoadInstance();
    auto backup = BackupAdsSettings::LoadInstance();
    // The checks below dereference all four results, so a missing asset has to end the test here.
    ASSERT_TRUE(admob && ironSource && max && backup);
    EXPECT_TRUE(admob->useCollapsibleBanner);
    for (const std::string* id :
         {&admob->androidBannerAdUnitID, &admob->androidAppOpenAdUnitID, &ironSource->androidAppKey,
          &max->androidBannerAdUnitID, &max->androidInterstitialAdUnitID, &max->androidRewardedAdUnitID,
          &backup->androidGameID, &backup->androidInterstitialAdUnitID, &backup->androidRewardedAdUnitID})
        EXPECT_FALSE(id->empty());
}

TEST(AdsSettings, SecretsHaveTheirAccountShapes) {
    auto max = MAXSettings::LoadInstance();
    ASSERT_TRUE(max);
    EXPECT_EQ(max->maxSdkKey.size(), 86u);
    EXPECT_TRUE(std::all_of(max->maxSdkKey.begin(), max->maxSdkKey.end(), [](char c) {
        // The cast is required because isalnum is undefined for negative char values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    }));
    const std::string& token = AttributionSettings::RevenueEventToken();
    EXPECT_EQ(token.size(), 6u);
    EXPECT_TRUE(std::all_of(token.begin(), token.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
}
