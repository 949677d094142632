// Scene and template files that the JSON reader cannot take: each gives one clear line naming the file,
// the current scene stays, and a template that uses a broken one still builds the rest.
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

TEST(UnreadableJson, SceneOrTemplateGivesOneLineAndTheGameGoesOn) {
    const int deep = 20000;
    std::string deepChildren;
    // Each round opens an object and an array, so 20000 rounds nest 40000 levels, far beyond the
    // 256 named in the expected reason.
    for (int i = 0; i < deep; ++i) deepChildren += "{\"children\": [";
    for (int i = 0; i < deep; ++i) deepChildren += "]}";
    struct Case {
        const char* name;
        std::string body;  // the object tree; a scene wraps it in {"objects": [...]}
        const char* reason;
    };
    // 1e400 is beyond even a double. The NUL is appended as a single char because a literal
    // holding it would be cut short there. The byte E9 starts a multi-byte UTF-8 sequence, but a
    // quote follows it. The truncated body stays broken inside the scene wrapper: the added "]}"
    // closes only its own children array and object.
    const Case cases[] = {
        {"NumberTooLarge", R"({"name": "A", "transform": {"position": [1e400, 0]}})", "number overflow"},
        {"DeepChildren", deepChildren, "nesting of at most 256 levels"},
        {"TextAfterNul", std::string("{\"name\": \"A\"}") + '\0' + "{\"children\": 5", "no NUL byte"},
        {"NotUtf8", "{\"name\": \"caf\xe9\"}", "invalid string"},
        {"Truncated", R"({"name": "A", "children": [)", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempAssets assets;
        assets.Write("Prefabs/Bad.json", c.body);
        assets.Write("Scenes/Bad.json", "{\"objects\": [" + c.body + "]}");
        // The good child comes before the broken one, so the test can see that a failed nested
        // template costs just its own branch.
        assets.Write("Prefabs/Holder.json",
                     R"({"name": "Holder", "children": [{"name": "Kept"}, {"template": "Prefabs/Bad"}]})");
        Harness h;
        h.Create("Current");

        EXPECT_FALSE(SceneLoader::LoadScene("Bad"));
        // Exactly one line: a failure reported again by an outer layer would break this count.
        ASSERT_EQ(h.log().Lines().size(), 1u);
        EXPECT_EQ(h.log().Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(h.log().Contains("Scenes/Bad.json"));
        EXPECT_TRUE(h.log().Contains(c.reason)) << h.log().Lines()[0].text;
        EXPECT_NE(h.scene().Find("Current"), nullptr);

        // Emptied before each load so that the count of one belongs to that load alone.
        h.log().Clear();
        EXPECT_EQ(Templates::Instantiate("Prefabs/Bad"), nullptr);
        ASSERT_EQ(h.log().Lines().size(), 1u);
        EXPECT_TRUE(h.log().Contains("Prefabs/Bad.json"));

        h.log().Clear();
        SceneObject* holder = Templates::Instantiate("Prefabs/Holder");
        ASSERT_NE(holder, nullptr);
        EXPECT_NE(h.scene().Find("Holder/Kept"), nullptr);
        EXPECT_EQ(h.log().Lines().size(), 1u);
        EXPECT_TRUE(h.log().Contains("Prefabs/Bad"));
        // Runs two frames on the half-built tree to show that the scene still steps after the
        // failures.
        h.Step(2);
    }
}
