#pragma once
// Skeleton data files by resource path ("Skeletons/Head" is Skeletons/Head.json under the assets folder
// of AssetFiles), parsed once and shared by every skeleton that shows them.
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
  public:
    // The data, or null when the file is missing or broken: the problems are logged on the first request
    // only, and later requests for the same path give null again without a word.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Forgets everything loaded (tests that rewrite files).
    static void Clear();
};

}  // namespace engine
