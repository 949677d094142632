/*
 * Each look derives the level number from the root object's name, turns it into a resource path
 * and compares that file's time with the kept one, going through GameController to reload on a
 * difference.
 */
#include "game/Editor/LevelWatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"

namespace game {

namespace {

// The level on screen as its number, from its root's name ("lv42"); 0 when no puzzle level is up.
int LevelOnScreen(const GameController& controller) {
    if (!controller.currentLevel) return 0;
    const std::string& name = controller.currentLevel->gameObject()->name();
    // One to three digits may follow "lv", so the number below cannot overflow; "lv0" yields 0 and
    // counts as no level.
    if (name.rfind("lv", 0) != 0 || name.size() < 3 || name.size() > 5) return 0;
    for (size_t i = 2; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return 0;
    return std::stoi(name.substr(2));
}

bool FileTime(const std::string& resourcePath, std::filesystem::file_time_type& out) {
    engine::ResourceFile file;
    std::string error;
    if (!engine::Resources::Find(resourcePath, {".json"}, file, error)) return false;
    std::error_code ec;
    out = std::filesystem::last_write_time(file.path, ec);
    return !ec;
}

}  // namespace

void LevelWatcher::Update() {
    sinceLook_ += engine::Time::unscaledDeltaTime();
    if (sinceLook_ < PollSeconds) return;
    sinceLook_ = 0;
    GameController* controller = GameController::instance.get();
    const int level = controller ? LevelOnScreen(*controller) : 0;
    if (!level) return;
    const std::string path = GameController::LevelPath + std::to_string(level);
    std::filesystem::file_time_type now;
    // A file missing for a moment keeps the old stamp, so its return with a new time still
    // triggers the reload.
    if (!FileTime(path, now)) return;
    // A newly shown level only has its time recorded, since it was just loaded.
    if (path != watched_) {
        watched_ = path;
        stamp_ = now;
        return;
    }
    if (now == stamp_) return;
    // Stored before loading, so a file that fails to load is not retried until its time changes
    // again.
    stamp_ = now;
    engine::Log::Info(path + " changed on disk: loading it again");
    engine::Resources::ClearCache();
    controller->LoadLevel(level);
}

}  // namespace game
