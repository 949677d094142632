#pragma once
// Writes what the player did in the window as a script that `--script` replays headless: the seed and
// the screen size, then every pointer and key event at the run time of the frame it reached the game,
// and the quit at the frame the run ended. A recorded run steps the fixed frame time, so the replay's
// frames are the same frames.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/platform/WindowEvent.h"

namespace engine {

class SessionRecorder {
  public:
    // False when the file cannot be written. `program` names the program in the replay hint of the first
    // line.
    bool Open(const std::string& file, const std::string& program, uint32_t seed, int screenWidth,
              int screenHeight);
    // `runTime`: seconds of game frames before the frame that sees the event.
    void Record(const WindowEvent& e, double runTime);
    // The end of the run; false when the file could not be written in full.
    bool Close(double runTime);
    bool open() const { return out_.is_open(); }

  private:
    void Line(double runTime, const std::string& command);
    std::ofstream out_;
};

}  // namespace engine
