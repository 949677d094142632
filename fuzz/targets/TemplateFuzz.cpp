// Templates and scenes with the game's components: any text is built into objects that run a frame, or
// gives its error lines; nested templates reach the game's own assets.
#include "engine/core/OutsideJson.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateParser.h"
#include "engine/testing/Harness.h"
#include "fuzz/FuzzTarget.h"

RAGFLING_FUZZ_TARGET(template) {
    engine::Json json;
    std::string problem;
    if (!engine::OutsideJson::Parse(fuzz::Text(data, size), json, problem)) return 0;
    std::string error;
    const bool scene = json.is_object() && json.contains("objects");
    auto t = scene ? engine::TemplateParser::ParseScene(json, "Scenes/Fuzz", "Scenes/Fuzz.json", error)
                   : engine::TemplateParser::ParseTemplate(json, "Fuzz/Input", "Fuzz/Input.json", error);
    if (!t) return 0;
    engine::Harness harness;
    engine::TemplateBuilder builder(harness.scene());
    builder.Build(*t, nullptr);
    builder.Finish();
    harness.Step(2);
    return 0;
}
