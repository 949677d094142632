#pragma once
// For designers (ragfling --watch): the puzzle level on screen is loaded again when its file changes on
// disk, so a level edited by hand or rewritten by a generator shows at once. The file's time is looked at
// twice a second of real time; a reload reads every template afresh, since a generator may have rewritten
// the prefabs the level is made of too.
#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class LevelWatcher : public engine::Component {
  public:
    static constexpr float PollSeconds = 0.5f;

    void Update() override;

  private:
    std::string watched_;  // resource path of the level whose file time is kept
    std::filesystem::file_time_type stamp_;
    float sinceLook_ = 0;
};

}  // namespace game
