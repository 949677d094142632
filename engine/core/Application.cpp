/*
 * Holds the host settings in plain variables of this file, shared by the whole process and
 * accessed without a lock. The setters just store, except that a new data folder also drops the
 * cache override, so the data folder has to be set before the cache folder. Only
 * temporaryCachePath touches the disk.
 */
#include "engine/core/Application.h"

#include <cassert>
#include <filesystem>

namespace engine {
namespace {
int frameRate = 60;
std::string dataPath;   // set by the app, the test harness or a tool; never the working folder
std::string cachePath;  // empty: "cache" inside the data folder
bool quit = false;
bool headless = true;
}  // namespace

int Application::targetFrameRate() {
    return frameRate;
}
void Application::SetTargetFrameRate(int fps) {
    frameRate = fps;
}
const std::string& Application::persistentDataPath() {
    return dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    dataPath = std::move(path);
    // An override belongs to the data folder it was set under; without this, scratch files would
    // keep going to the old place.
    cachePath.clear();
}
void Application::SetTemporaryCachePath(std::string path) {
    cachePath = std::move(path);
}

std::string Application::temporaryCachePath() {
    assert((!dataPath.empty() || !cachePath.empty()) &&
           "no data folder is set: the cache would land in the working folder");
    std::filesystem::path cache =
        cachePath.empty() ? std::filesystem::path(dataPath) / "cache" : std::filesystem::path(cachePath);
    // The error code keeps create_directories from throwing on a file system error. It is not
    // looked at, so the path is returned even when the folder could not be made.
    std::error_code ec;
    std::filesystem::create_directories(cache, ec);
    return cache.string();
}

void Application::Quit() {
    quit = true;
}
bool Application::quitRequested() {
    return quit;
}
void Application::ResetQuit() {
    quit = false;
}
bool Application::isHeadless() {
    return headless;
}
void Application::SetHeadless(bool value) {
    headless = value;
}

}  // namespace engine
