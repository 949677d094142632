/*
 * Checks how templates report mistakes. The table-driven test writes one faulty template per case,
 * instantiates it twice and expects a single error line that names the file, the JSON path and
 * what was expected, with the good values still loaded. The second fixture covers files that give
 * no template at all, where the result is null. In both, repeating the call must not repeat the
 * message.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

// One row of the table: a template with a single fault and the two pieces of text its message must
// contain.
struct ErrorCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* json;      // the root of Bad.json; always also sets Hiker.lives = 5 on the root
    const char* path;      // JSON path of the bad value
    const char* expected;  // fragment of what the message says was expected
};

// Each template carries one fault next to good values: the fault is reported once, the rest loads.
const ErrorCase kCases[] = {
    {"UnknownComponentType", R"({"components": [{"type": "Hiker", "lives": 5}, {"type": "Unicorn"}]})",
     "components[1].type", "a registered component type (\"Unicorn\" is not one)"},
    {"UnknownField", R"({"components": [{"type": "Hiker", "lives": 5, "sped": 3}]})", "components[0].sped",
     "a field of Hiker (unknown field)"},
    {"WrongValueType", R"({"components": [{"type": "Hiker", "lives": 5, "speed": "fast"}]})",
     "components[0].speed", "a number"},
    {"WrongTypeInsideAListOfRecords",
     R"({"components": [{"type": "Hiker", "lives": 5, "route": [{"at": [0, 0]}, {"wait": true}]}]})",
     "components[0].route[1].wait", "a number"},
    {"UnknownEnumName", R"({"components": [{"type": "Hiker", "lives": 5, "mood": "Happy"}]})",
     "components[0].mood", "one of Calm, Angry, Sleepy"},
    {"MissingId", R"({"components": [{"type": "Hiker", "lives": 5, "target": "#ghost"}]})",
     "components[0].target", "an object with id \"#ghost\""},
    {"MissingIdInAList",
     R"({"id": "me", "components": [{"type": "Hiker", "lives": 5, "friends": ["#me", "#ghost"]}]})",
     "components[0].friends[1]", "an object with id \"#ghost\""},
    {"ReferencedObjectLacksTheComponent",
     R"({"components": [{"type": "Hiker", "lives": 5, "buddy": "#bare:Hiker"}], "children": [{"id": "bare"}]})",
     "components[0].buddy", "the component the field needs at #bare:Hiker"},
    {"NotAReference", R"({"components": [{"type": "Hiker", "lives": 5, "target": "camp"}]})",
     "components[0].target", "a reference \"#id\""},
    {"MissingAsset", R"({"components": [{"type": "Hiker", "lives": 5, "note": "Notes/none"}]})",
     "components[0].note", "Notes/none.txt"},
    {"UnknownHandlerMethod",
     R"({"components": [{"type": "Hiker", "lives": 5}, {"type": "Lever", "onPress": ["Beacon.Explode"]}]})",
     "components[1].onPress[0]", "it has no method \"Explode\""},
    {"UnknownHandlerType",
     R"({"components": [{"type": "Hiker", "lives": 5}, {"type": "Lever", "onPress": ["Gizmo.Ping"]}]})",
     "components[1].onPress[0]", "\"Gizmo\" is not one"},
    {"HandlerTakingTheWrongValue",
     R"({"components": [{"type": "Hiker", "lives": 5}, {"type": "Lever", "onPress": ["Beacon.SetLevel"]}]})",
     "components[1].onPress[0]", "a method Beacon.SetLevel taking no value"},
    {"UnknownObjectKey", R"({"colour": "red", "components": [{"type": "Hiker", "lives": 5}]})", "colour",
     "a key of a scene object"},
    {"BadTransform", R"({"transform": {"position": [1]}, "components": [{"type": "Hiker", "lives": 5}]})",
     "transform.position", "[x, y] or [x, y, z]"},
    {"DuplicateId",
     R"({"components": [{"type": "Hiker", "lives": 5}], "children": [{"id": "a"}, {"children": [{"id": "a"}]}]})",
     "children[1].children[0].id", "an id used once in the file"},
    {"PathBelowAnIdThatIsNotThere",
     R"({"components": [{"type": "Hiker", "lives": 5, "target": "#a/Nope"}], "children": [{"id": "a"}]})",
     "components[0].target", "an object at \"Nope\" below \"#a\" (no such path)"},
    {"MissingNestedTemplate",
     R"({"components": [{"type": "Hiker", "lives": 5}], "children": [{"template": "Parts/Nothing"}]})",
     "children[0].template", "Parts/Nothing.json"},
    {"TemplateThatContainsItself",
     R"({"components": [{"type": "Hiker", "lives": 5}], "children": [{"template": "Bad"}]})",
     "children[0].template", "a template that does not contain itself (Bad > Bad)"},
};

class TemplateError : public testing::TestWithParam<ErrorCase> {
  protected:
    // The MissingAsset case needs this: its note field can only expect Notes/none.txt if the
    // loader for that extension is known.
    void SetUp() override { RegisterNoteLoader(); }
    TempAssets assets;
    Harness h;
};

TEST_P(TemplateError, IsOneLineNamingFilePathAndExpectationAndTheRestLoads) {
    const ErrorCase& c = GetParam();
    // The name is fixed because the messages are matched against it, and because the
    // self-containing case refers to "Bad" in its own JSON.
    assets.Write("Bad.json", c.json);
    SceneObject* root = Templates::Instantiate("Bad");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<Hiker>(), nullptr);
    // The value next to the fault shows that the error did not stop the rest from loading.
    EXPECT_EQ(root->GetComponent<Hiker>()->lives, 5);

    std::vector<LogLine> errors;
    // Only errors count; lines of other levels would upset the exact count below.
    for (const LogLine& line : h.log().Lines())
        if (line.level == LogLevel::Error) errors.push_back(line);
    // The message is evaluated only when the check fails, so the size is then zero or at least two
    // and errors[1] exists where it is used.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors[1].text);
    const std::string& text = errors[0].text;
    // For UnknownField this looks for "Bad.json at components[0].sped: expected ".
    EXPECT_NE(text.find("Bad.json at " + std::string(c.path) + ": expected "), std::string::npos) << text;
    // Searched for separately because the fragment need not follow "expected" directly; some rows
    // give only a later part, such as "\"Gizmo\" is not one".
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;

    // A second instance reports nothing new and loads the same way.
    h.log().Clear();
    SceneObject* again = Templates::Instantiate("Bad");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<Hiker>()->lives, 5);
    EXPECT_FALSE(h.log().Contains("expected")) << h.log().Lines()[0].text;
}

// Names the cases after their rows, for example Templates/TemplateError with the suffix
// UnknownField, so a failure points at its row without counting indexes.
INSTANTIATE_TEST_SUITE_P(Templates, TemplateError, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Kept apart from TemplateError because these tests take no parameter from the table.
class TemplateFileError : public testing::Test {
  protected:
    TempAssets assets;
    Harness h;
};

TEST_F(TemplateFileError, MissingOrMalformedFileGivesNullAndOneLineNamingThePath) {
    // A null text means no file is written. "Broken" stops in the middle of an object, and
    // "Listed" parses but has a list where an object is needed.
    const std::pair<const char*, const char*> files[] = {
        {"Nowhere", nullptr}, {"Broken", R"({"name": "x",)"}, {"Listed", "[1, 2]"}};
    for (auto [path, text] : files) {
        if (text) assets.Write(std::string(path) + ".json", text);
        h.log().Clear();
        EXPECT_EQ(Templates::Instantiate(path), nullptr) << path;
        // Must fail quietly: the single line expected below covers both calls.
        EXPECT_EQ(Templates::Instantiate(path), nullptr) << path;
        auto lines = h.log().Lines();
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find(std::string(path) + ".json"), std::string::npos) << lines[0].text;
    }
}

}  // namespace
