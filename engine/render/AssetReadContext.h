#pragma once
// Reads a small JSON asset file (a sprite, a line style) into a record with registered fields, logging
// each error with the file, the JSON path and what was expected. Assets hold no object references.
#include <string>
#include <vector>

#include "engine/reflect/ReflectContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class AssetReadContext final : public ReadContext {
  public:
    explicit AssetReadContext(std::string file) : file_(std::move(file)) {}

    void Error(const std::string& expected) override;
    void PushPath(std::string_view key) override { path_.emplace_back(key); }
    void PopPath() override { path_.pop_back(); }
    void DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) override;

    int errors() const { return errors_; }

    // Parses the file and fills `record`; false (logged) when it is missing or wrong in any field.
    template <Describable R>
    static bool ReadFile(const std::string& file, R& record) {
        Json json;
        if (!ParseFile(file, json)) return false;
        AssetReadContext ctx(file);
        return RecordTypeOf<R>().ReadObject(&record, json, ctx) && ctx.errors() == 0;
    }

  private:
    static bool ParseFile(const std::string& file, Json& out);
    std::string file_;
    std::vector<std::string> path_;
    int errors_ = 0;
};

}  // namespace engine
