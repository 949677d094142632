/*
 * Writes each event as one line of JSON to a file that stays open between calls, and reads such a
 * file back. One mutex covers the path check, the reopening and the write, so lines from different
 * threads can't mix.
 */
#include "engine/sdk/EventLog.h"

#include <cassert>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::sdk {

std::filesystem::path EventLog::Path() {
    assert(!Application::persistentDataPath().empty() &&
           "no data folder is set: the event log would land in the working folder");
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

void EventLog::Append(double time, const std::string& sdk, const std::string& name, Params params) {
    nlohmann::ordered_json line;
    line["t"] = time;
    line["sdk"] = sdk;
    line["name"] = name;
    line["params"] = params.is_null() ? nlohmann::ordered_json::object() : std::move(params);
    std::lock_guard lock(mutex_);
    std::filesystem::path path = Path();
    // Reopens when the data folder has changed, and tries again on each call while the file could
    // not be opened. Closing a stream that isn't open sets its fail bit, hence the clear before
    // the new open.
    if (path != openPath_ || !file_.is_open()) {
        file_.close();
        file_.clear();
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        file_.open(path, std::ios::app | std::ios::binary);
        openPath_ = path;
    }
    // Invalid UTF-8 is replaced, where the default handler would throw. An indent of -1 keeps the
    // object on one line, and line breaks inside strings are escaped, so one event is one line.
    file_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    file_.flush();
    if (!file_ && !failureLogged_) {
        failureLogged_ = true;
        Log::Error("cannot append the sent events to " + path.string() + "; expected a writable data folder");
    }
}

std::vector<nlohmann::ordered_json> EventLog::ReadAll(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions off, a blank or half-written line yields a discarded value and is
        // skipped.
        auto j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

std::string SecretFingerprint(const std::string& secret) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // The bytes are taken as unsigned so that values above 127 aren't sign-extended; the product
    // wraps at 32 bits, as this hash requires.
    for (unsigned char c : secret) hash = (hash ^ c) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, "#%08x", hash);
    return text;
}

}  // namespace engine::sdk
