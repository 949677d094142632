#pragma once
// A ReadContext that reports load errors as one log line each: the file, the JSON path of the value
// ("children[1].components[2].speed") and what was expected there.
#include <string>
#include <vector>

#include "engine/reflect/ReflectContext.h"

namespace engine {

class LoadContext : public ReadContext {
  public:
    explicit LoadContext(std::string file = {}) : file_(std::move(file)) {}

    // A place in a file, kept for errors found after reading moved on (references resolved later).
    struct Location {
        std::string file;
        std::string path;
        bool muted = false;
    };

    void Error(const std::string& expected) override;
    void PushPath(std::string_view key) override;
    void PopPath() override;
    // Plain data has no objects to refer to.
    void DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) override;

    const std::string& file() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }
    // Muted: errors are counted, not logged (they were logged the first time the same data was read).
    bool muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    int errorCount() const { return errors_; }

    std::string Path() const;
    Location Here() const { return {file_, muted_ ? std::string() : Path(), muted_}; }
    // While set, errors are reported at `where` instead of the current path.
    void SetOverride(const Location* where) { override_ = where; }

    // The path segments below the file, swapped out while another file is read.
    std::vector<std::string> TakePath();
    void RestorePath(std::vector<std::string> segments);

    static std::string Describe(const std::string& file, const std::string& path,
                                const std::string& expected);

  protected:
    size_t depth() const { return depth_; }
    const std::string& Segment(size_t i) const { return segments_[i]; }

  private:
    std::string file_;
    std::vector<std::string> segments_;  // reused storage: only the first depth_ are live
    size_t depth_ = 0;
    bool muted_ = false;
    int errors_ = 0;
    const Location* override_ = nullptr;
};

}  // namespace engine
