#pragma once
// Turns template JSON into a Template. Structural errors (unknown keys, unknown component types, bad
// transforms, duplicate ids, missing or self-containing nested templates) are logged here, once per file;
// the offending part is skipped and the rest is kept.
#include <memory>
#include <string>

#include "engine/resources/Template.h"

namespace engine {

class TemplateParser {
  public:
    // One object tree: {"name": ..., "components": [...], "children": [...]}. Null when the JSON is not
    // shaped like one at all; `error` then says what was expected.
    static std::shared_ptr<Template> ParseTemplate(const Json& json, const std::string& resourcePath,
                                                   const std::string& file, std::string& error);
    // A scene file: {"objects": [ ...object trees... ]}.
    static std::shared_ptr<Template> ParseScene(const Json& json, const std::string& resourcePath,
                                                const std::string& file, std::string& error);
};

}  // namespace engine
