#pragma once
// The skeleton data file format (JSON):
//
//   "bones": [{"name", "parent" (an earlier bone; none for a root), "position": [x, y], "rotation" (degrees),
//              "scale": [x, y], "length"}],
//   "slots": [{"name", "bone", "attachment" (shown at setup), "color"}]      -- listed back to front
//   "skins": {"default": {"attachments": {slot: {name: attachment}}, "colors": {slot: colour}}, ...}
//   "animations": {name: {"duration" (default: the last key), "bones": {bone: {"rotate", "translate",
//   "scale"}},
//                         "slots": {slot: {"color", "attachment"}}, "events": [{"time", "name"}]}}
//
// An attachment, drawn like a sprite: {"shape": Box | RoundedBox | Circle | Capsule | Polygon | Image,
// "offset": [x, y], "rotation", "scale": [x, y], "size": [w, h], "radius", "points": [[x, y], ...],
// "closed", "fill", "outline", "outlineWidth", "image" (an image sprite's resource path)}.
// A key: {"time", "value", "curve": "linear" | "stepped" | [cx1, cy1, cx2, cy2]}; rotate values are
// degrees, translate and scale values [x, y], colour values colours. An attachment key: {"time", "name"},
// a null name hiding the slot.
#include <memory>
#include <string>

#include "engine/anim/JsonReader.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// Makes Resources::Load<const SkeletonData>("Skeletons/Head") read Skeletons/Head.json. Called once, when
// the program starts.
void RegisterSkeletonDataLoader();

// The skeleton described by `root`, or null after every problem was reported through `reader`.
std::shared_ptr<SkeletonData> ReadSkeletonData(const Json& root, const std::string& path, JsonReader& reader);

// The "animations" member (bones, slots and skins already read).
void ReadAnimations(const Json& j, SkeletonData& data, JsonReader& reader);

}  // namespace engine
