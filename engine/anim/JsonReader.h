#pragma once
// Reads values out of a data file's JSON with the field codecs, reporting each problem as one error line
// with the file, the JSON path and what was expected. Reading goes on after an error, so one pass reports
// every problem of the file.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/reflect/FieldCodec.h"

namespace engine {

class JsonReader final : public ReadContext {
  public:
    explicit JsonReader(std::string file) : file_(std::move(file)) {}

    void Error(const std::string& expected) override;
    void PushPath(std::string_view key) override { path_.emplace_back(key); }
    void PopPath() override { path_.pop_back(); }
    void DeferReference(const std::string&, std::function<void(SceneObject*)>) override;

    bool ok() const { return errors_ == 0; }
    int errorCount() const { return errors_; }

    // False (after reporting) when j is not an object. Keys outside `known` are reported too.
    bool Object(const Json& j, std::initializer_list<const char*> known);
    // False (after reporting) when j is not an object; any keys.
    bool AnyObject(const Json& j);
    bool Array(const Json& j);

    // The member `key` of object j read into out; an absent optional member leaves out as it is.
    template <class T>
    bool Optional(const Json& j, const char* key, T& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        PathScope scope(*this, key);
        return FieldCodec<T>::Read(*it, out, *this);
    }
    template <class T>
    bool Required(const Json& j, const char* key, T& out) {
        if (!j.contains(key)) return Error(std::string("a member \"") + key + "\""), false;
        return Optional(j, key, out);
    }

    // A check on a value already read: reports `expected` at the path of member `key` when !condition.
    bool Check(bool condition, const char* key, const std::string& expected);

  private:
    std::string file_;
    std::vector<std::string> path_;
    int errors_ = 0;
};

}  // namespace engine
