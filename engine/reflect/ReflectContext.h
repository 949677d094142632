#pragma once
// What field codecs need from whoever reads or writes a template: error reporting with the JSON path,
// deferred object references ("#id", "#id:Type") and references back to objects when writing.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

class ReadContext {
  public:
    virtual ~ReadContext() = default;
    // Records a load error at the current JSON path; `expected` says what should have been there.
    virtual void Error(const std::string& expected) = 0;
    virtual void PushPath(std::string_view key) = 0;
    virtual void PopPath() = 0;
    // Resolves `text` ("#id" or "#id:Type") once every object of the template exists, then calls assign
    // with the object (null when the id names nothing, after reporting the error).
    virtual void DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) = 0;
};

class WriteContext {
  public:
    virtual ~WriteContext() = default;
    // "#id" (or "#id:Type" when typeName is given) for an object, or an empty string for none.
    virtual std::string ReferenceTo(const SceneObject* object, const char* typeName) = 0;
};

// RAII JSON path segment.
class PathScope {
  public:
    PathScope(ReadContext& ctx, std::string_view key) : ctx_(ctx) { ctx_.PushPath(key); }
    ~PathScope() { ctx_.PopPath(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

  private:
    ReadContext& ctx_;
};

}  // namespace engine
