/*
 * Keeps a stack of path segments while codecs walk into JSON and turns it into a readable place
 * when a value is wrong. An error is counted first, then logged at the override if one is set,
 * else at the current path, and muting stops only the logging. TakePath and RestorePath bracket
 * the reading of another file.
 */
#include "engine/resources/LoadContext.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool IsIndex(const std::string& segment) {
    return !segment.empty() &&
           std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

std::string LoadContext::Describe(const std::string& file, const std::string& path,
                                  const std::string& expected) {
    return file + (path.empty() ? "" : " at " + path) + ": expected " + expected;
}

void LoadContext::Error(const std::string& expected) {
    ++errors_;
    if (override_) {
        if (!override_->muted) Log::Error(Describe(override_->file, override_->path, expected));
        return;
    }
    if (!muted_) Log::Error(Describe(file_, Path(), expected));
}

void LoadContext::PushPath(std::string_view key) {
    // Popped strings stay in the vector, so a later push at that depth reuses their storage.
    if (depth_ == segments_.size()) segments_.emplace_back();
    segments_[depth_++].assign(key);
}

void LoadContext::PopPath() {
    assert(depth_ > 0);
    --depth_;
}

void LoadContext::DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) {
    Error("a plain value (\"" + text + "\" refers to an object, and data records have none)");
    assign(nullptr);
}

std::string LoadContext::Path() const {
    std::string out;
    for (size_t i = 0; i < depth_; ++i) {
        const std::string& s = segments_[i];
        // Segments "children", "1", "speed" print as "children[1].speed"; an object key made only
        // of digits looks like an index too.
        if (IsIndex(s))
            out += "[" + s + "]";
        else
            out += (out.empty() ? "" : ".") + s;
    }
    return out;
}

std::vector<std::string> LoadContext::TakePath() {
    std::vector<std::string> live(segments_.begin(), segments_.begin() + static_cast<long>(depth_));
    depth_ = 0;
    return live;
}

void LoadContext::RestorePath(std::vector<std::string> segments) {
    depth_ = 0;
    for (std::string& s : segments) PushPath(s);
}

}  // namespace engine
