#pragma once
// Process-wide facts the game asks of its host: frame rate, folders, quitting.
#include <string>

namespace engine {

class Application {
  public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // <= 0: as fast as possible
    // Folder of saves and downloads (--data-dir, or the user's data folder).
    // Empty until the app, the test harness or a tool sets it; what writes there asserts that it is set.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Scratch files (screenshots to share): the folder set since the data folder was last set, else a
    // "cache" folder inside the data folder. Made when missing.
    static std::string temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
    static bool isHeadless();
    static void SetHeadless(bool headless);
};

}  // namespace engine
