/*
 * Accepts web addresses by scheme, logs and records them, then offers each to a replaceable system
 * hook. The hook and the list live in one process-wide record, and access to either takes its
 * mutex.
 */
#include "engine/sdk/UrlOpener.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/sdk/WebRequest.h"

namespace engine::sdk {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::string> opened;
    std::function<bool(const std::string&)> system;
};

Record& Shared() {
    static Record record;
    return record;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!WebRequest::AllowedScheme(url)) {
        Log::Warning("open URL refused: expected an http or https address, got \"" + url + "\"");
        return false;
    }
    Log::Info("Open URL: " + url);
    // The hook is copied out and run after the lock is released. The mutex is not recursive, so a
    // hook that called back into this class under the lock would deadlock.
    std::function<bool(const std::string&)> system;
    {
        std::lock_guard lock(Shared().mutex);
        Shared().opened.push_back(url);
        system = Shared().system;
    }
    if (system && !system(url)) Log::Warning("open URL: the system could not open " + url);
    return true;
}

void UrlOpener::SetSystemOpener(std::function<bool(const std::string&)> open) {
    std::lock_guard lock(Shared().mutex);
    Shared().system = std::move(open);
}

std::vector<std::string> UrlOpener::Opened() {
    std::lock_guard lock(Shared().mutex);
    return Shared().opened;
}

void UrlOpener::ClearOpened() {
    std::lock_guard lock(Shared().mutex);
    Shared().opened.clear();
}

}  // namespace engine::sdk
