#pragma once
// A small skeleton written for the tests: an arm that turns, a hand at its tip, and a hat slot.
//   spin   (1 s)    arm rotates 0 -> 90 degrees, event "half" at 0.5 s
//   still  (1 s)    arm held at 0;  turned (1 s): arm held at 90
//   blink  (0.5 s)  body colour dims and comes back
//   wave   (0.5 s)  hand slot shows "open" instead of "fist"
// Skins: default; "red" tints the body and has its own "fist".
#include <filesystem>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/prefs/TempFolder.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

namespace engine::test {

inline const char* kArmSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root"},
    {"name": "hand", "parent": "arm", "position": [1, 0]}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "disc"},
    {"name": "hand", "bone": "hand", "attachment": "fist", "color": "#ffffff"},
    {"name": "hat", "bone": "root"}
  ],
  "skins": {
    "default": {"attachments": {
      "body": {"disc": {"shape": "Circle", "radius": 0.5, "fill": "#808080"}},
      "hand": {"fist": {"shape": "Box", "size": [0.2, 0.2], "fill": "#0000ff"},
               "open": {"shape": "Polygon", "points": [[0, 0], [0.2, 0], [0.1, 0.3]]}},
      "hat": {"cap": {"shape": "RoundedBox", "size": [1, 0.3], "radius": 0.1, "offset": [0, 0.6]},
              "crown": {"shape": "Image", "image": "Sprites/crown", "size": [1, 0.5]}}
    }},
    "red": {
      "attachments": {"hand": {"fist": {"shape": "Box", "size": [0.2, 0.2], "fill": "#ff0000"}}},
      "colors": {"body": "#ff0000"}
    }
  },
  "animations": {
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
             "events": [{"time": 0.5, "name": "half"}]},
    "still": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 0}]}}},
    "turned": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 90}]}}},
    "blink": {"slots": {"body": {"color": [{"time": 0, "value": "#ffffff"}, {"time": 0.25, "value": "#00000080"},
                                          {"time": 0.5, "value": "#ffffff"}]}}},
    "wave": {"duration": 0.5, "slots": {"hand": {"attachment": [{"time": 0, "name": "open"}]}}}
  }
})";

// Makes a fresh folder the assets folder for the test's data files, and puts the old one back at the end.
class SkeletonFiles {
  public:
    SkeletonFiles() : previousRoot_(Resources::AssetsRoot()) {
        Resources::SetAssetsRoot(folder_.path().string());
        Write("Test/Arm", kArmSkeleton);
    }
    ~SkeletonFiles() { Resources::SetAssetsRoot(previousRoot_); }
    SkeletonFiles(const SkeletonFiles&) = delete;
    SkeletonFiles& operator=(const SkeletonFiles&) = delete;

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = folder_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        WriteText(file, text);
    }

  private:
    std::string previousRoot_;
    TempFolder folder_;
};

// A scene object showing the skeleton at `path`.
inline SkeletonAnimation* AddSkeleton(Harness& h, const std::string& path, const std::string& name = "Arm") {
    auto* anim = h.Create(name)->AddComponent<SkeletonAnimation>();
    anim->SetSkeletonData(path);
    return anim;
}

inline float ArmRotation(SkeletonAnimation& anim) {
    return anim.FindBone("arm")->worldRotation();
}

}  // namespace engine::test
