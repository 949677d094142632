/*
 * Checks how the remote promotion list is parsed and how a single record is written to and read
 * from JSON. A bad list entry costs only itself and one log line, while unusable JSON gives no
 * record at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/CrossAds/CrossAdsInfo.h"

using namespace game;

TEST(CrossAdsInfo, TheRemoteListKeepsGoodEntriesAndSkipsMalformedOnesWithALogLine) {
    // The ids are the entries kept, in list order, and skipped holds the quoted entries that the
    // log has to name.
    struct Case {
        const char* text;
        std::vector<int> ids;
        std::vector<const char*> skipped;
    };
    // Entries are separated by semicolons and fields by dashes. Spaces around an id and a trailing
    // semicolon are accepted. An id of "12a" is refused, and so is "-1-v-g-n", whose leading dash
    // leaves the first field empty.
    const Case cases[] = {
        {"3-http://v/3.mp4-https://g/3-Three;5-http://v/5.mp4-https://g/5-Five", {3, 5}, {}},
        {"", {}, {}},
        {"3-v-g-Name-with-more", {3}, {}},
        {"x-v-g-n;7-v-g-n;8-only;", {7}, {"\"x-v-g-n\"", "\"8-only\""}},
        {" 9 -v-g-n;12a-v-g-n;-1-v-g-n", {9}, {"\"12a-v-g-n\"", "\"-1-v-g-n\""}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        std::vector<CrossAdsInfo> list = CrossAdsInfo::ParseList(c.text);
        std::vector<int> ids;
        for (const CrossAdsInfo& info : list) ids.push_back(info.id);
        EXPECT_EQ(ids, c.ids) << c.text;
        // Exactly one line per refused entry is expected, so the empty list has to log none.
        EXPECT_EQ(log.Count("skipped: expected id-videoUrl-gameUrl-gameName"),
                  static_cast<int>(c.skipped.size()))
            << c.text;
        for (const char* name : c.skipped) EXPECT_TRUE(log.Contains(name)) << c.text << " " << name;
    }
    std::vector<CrossAdsInfo> one = CrossAdsInfo::ParseList("3-v-g-Name-with-more");
    // Text after the fourth field is dropped, so the name ends at its first dash.
    EXPECT_EQ(one[0], CrossAdsInfo(3, "v", "g", "Name"));
}

TEST(CrossAdsInfo, RecordsRoundTripWithTheirFieldsInOrder) {
    CrossAdsInfo info(3, "http://v/3.mp4", "https://g/3", "Three");
    EXPECT_EQ(info.ToJson(),
              R"({"id":3,"videoUrl":"http://v/3.mp4","gameUrl":"https://g/3","gameName":"Three"})");
    EXPECT_EQ(CrossAdsInfo::FromJson(info.ToJson()), info);
    // Broken JSON and an id of the wrong type both come back as an empty result, which callers
    // have to test before use.
    EXPECT_FALSE(CrossAdsInfo::FromJson("{"));
    EXPECT_FALSE(CrossAdsInfo::FromJson(R"({"id":"3"})"));
}
