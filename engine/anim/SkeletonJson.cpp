/*
 * Builds a SkeletonData from parsed JSON, resolving names to indices as it goes. The reading order
 * matters: slots look up bones, and skins look up slots, so each list must be complete before the
 * next is read. Problems are reported through the JsonReader and reading mostly carries on, so one
 * attempt can list several; the result is then null. PathScope objects add the current key or
 * index to the reader's path for as long as they live.
 */
#include "engine/anim/SkeletonJson.h"

#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Parents are looked up among the bones stored so far, so a parent's index is lower than its
// child's and one pass in list order meets parents first. A bone naming itself as parent fails
// too, because it is stored only at the end of its turn.
void ReadBones(const Json& j, SkeletonData& data, JsonReader& r) {
    if (!r.Array(j)) return;
    for (size_t i = 0; i < j.size(); ++i) {
        PathScope scope(r, std::to_string(i));
        const Json& b = j[i];
        if (!r.Object(b, {"name", "parent", "position", "rotation", "scale", "length"})) continue;
        BoneData bone;
        r.Required(b, "name", bone.name);
        r.Check(data.FindBone(bone.name) < 0, "name", "a bone name not used before");
        std::string parent;
        if (r.Optional(b, "parent", parent) && !parent.empty()) {
            bone.parent = data.FindBone(parent);
            r.Check(bone.parent >= 0, "parent", "the name of a bone listed earlier, not \"" + parent + "\"");
        }
        r.Optional(b, "position", bone.position);
        r.Optional(b, "rotation", bone.rotation);
        r.Optional(b, "scale", bone.scale);
        r.Optional(b, "length", bone.length);
        // Stored even when a check failed, so later entries that name this bone don't set off
        // errors of their own. The failed check still makes the whole load return null.
        data.bones.push_back(std::move(bone));
    }
    if (data.bones.empty()) r.Error("at least one bone");
}

void ReadSlots(const Json& j, SkeletonData& data, JsonReader& r) {
    if (!r.Array(j)) return;
    for (size_t i = 0; i < j.size(); ++i) {
        PathScope scope(r, std::to_string(i));
        const Json& s = j[i];
        if (!r.Object(s, {"name", "bone", "attachment", "color"})) continue;
        SlotData slot;
        r.Required(s, "name", slot.name);
        // Checked before the slot is stored, or it would find itself.
        r.Check(data.FindSlot(slot.name) < 0, "name", "a slot name not used before");
        std::string bone;
        if (r.Required(s, "bone", bone)) {
            slot.bone = data.FindBone(bone);
            r.Check(slot.bone >= 0, "bone", "the name of a bone, not \"" + bone + "\"");
        }
        // An explicit null means the same as a missing key: the slot starts empty.
        if (s.contains("attachment") && !s["attachment"].is_null())
            r.Optional(s, "attachment", slot.attachment);
        r.Optional(s, "color", slot.color);
        data.slots.push_back(std::move(slot));
    }
}

void CheckSize(JsonReader& r, bool ok, const char* key) {
    r.Check(ok, key, "sizes that are not negative");
}

// Fields are read in an order that the checks depend on: `shape` decides whether points and an
// image are required or refused, and `closed` sets how many points are enough. Two points pass for
// an open polygon but fail for a closed one.
void ReadAttachment(const Json& j, const std::string& name, AttachmentData& a, JsonReader& r) {
    if (!r.Object(j, {"shape", "offset", "rotation", "scale", "size", "radius", "points", "closed", "fill",
                      "outline", "outlineWidth", "image"}))
        return;
    a.name = name;
    r.Required(j, "shape", a.shape);
    r.Optional(j, "offset", a.offset);
    r.Optional(j, "rotation", a.rotation);
    r.Optional(j, "scale", a.scale);
    if (r.Optional(j, "size", a.size)) CheckSize(r, a.size.x >= 0 && a.size.y >= 0, "size");
    if (r.Optional(j, "radius", a.radius)) CheckSize(r, a.radius >= 0, "radius");
    r.Optional(j, "closed", a.closed);
    r.Optional(j, "fill", a.fill);
    r.Optional(j, "outline", a.outline);
    if (r.Optional(j, "outlineWidth", a.outlineWidth)) CheckSize(r, a.outlineWidth >= 0, "outlineWidth");
    if (a.shape == AttachmentShape::Polygon) {
        if (r.Required(j, "points", a.points))
            r.Check(a.points.size() >= (a.closed ? 3u : 2u), "points",
                    "at least 3 points for a closed polygon, 2 for an open one");
    } else {
        r.Check(!j.contains("points"), "points", "no points: only a polygon has them");
    }
    if (a.shape == AttachmentShape::Image) {
        r.Required(j, "image", a.image);
        // A zero size makes the drawing code fall back to the sprite's size.
        if (!j.contains("size")) a.size = {};  // the sprite's own size
    } else {
        r.Check(!j.contains("image"), "image", "no image path: only an image attachment has one");
    }
}

// Both lists are sized to the slot count before anything can return early, so a slot index from
// the data is valid in each skin, whatever the skin's JSON holds.
void ReadSkin(const Json& j, SkinData& skin, const SkeletonData& data, JsonReader& r) {
    skin.attachments.resize(data.slots.size());
    skin.colors.resize(data.slots.size());
    if (!r.Object(j, {"attachments", "colors"})) return;
    if (auto it = j.find("attachments"); it != j.end()) {
        PathScope scope(r, "attachments");
        if (!it->is_object()) {
            r.Error("an object of slot names");
        } else {
            for (const auto& [slotName, attachments] : it->items()) {
                PathScope slotScope(r, slotName);
                int slot = data.FindSlot(slotName);
                if (slot < 0) {
                    r.Error("the name of a slot (" + data.SlotNames() + ")");
                    // An unknown slot is skipped after its error; going on would index the list
                    // with -1.
                    continue;
                }
                if (!attachments.is_object()) {
                    r.Error("an object of attachments by name");
                    continue;
                }
                for (const auto& [name, value] : attachments.items()) {
                    PathScope nameScope(r, name);
                    ReadAttachment(value, name, skin.attachments[slot][name], r);
                }
            }
        }
    }
    if (auto it = j.find("colors"); it != j.end()) {
        PathScope scope(r, "colors");
        if (!it->is_object()) {
            r.Error("an object of slot names");
        } else {
            for (const auto& [slotName, value] : it->items()) {
                PathScope slotScope(r, slotName);
                int slot = data.FindSlot(slotName);
                if (slot < 0) {
                    r.Error("the name of a slot (" + data.SlotNames() + ")");
                    continue;
                }
                Color color;
                // Stored only when it was read. An unset entry leaves the slot's setup colour in
                // force, which differs from an entry that happens to be white.
                if (FieldCodec<Color>::Read(value, color, r)) skin.colors[slot] = color;
            }
        }
    }
}

// The default skin is created first and without condition, because defaultSkin() takes the front
// of the list. A "default" entry in the file fills that skin instead of adding a second one,
// wherever it stands among the keys.
void ReadSkins(const Json* j, SkeletonData& data, JsonReader& r) {
    data.skins.push_back({SkeletonData::kDefaultSkin, {}, {}});
    data.skins[0].attachments.resize(data.slots.size());
    data.skins[0].colors.resize(data.slots.size());
    if (!j) return;
    PathScope scope(r, "skins");
    if (!r.AnyObject(*j)) return;
    for (const auto& [name, value] : j->items()) {
        PathScope skinScope(r, name);
        SkinData* skin = name == SkeletonData::kDefaultSkin ? &data.skins[0] : nullptr;
        // Adding a skin can move the whole list, so this pointer must not be kept beyond the
        // current turn of the loop.
        if (!skin) skin = &data.skins.emplace_back(SkinData{name, {}, {}});
        ReadSkin(value, *skin, data, r);
    }
}

}  // namespace

std::shared_ptr<SkeletonData> ReadSkeletonData(const Json& root, const std::string& path, JsonReader& r) {
    auto data = std::make_shared<SkeletonData>();
    data->path = path;
    if (!r.Object(root, {"bones", "slots", "skins", "animations"})) return nullptr;
    {
        // The braces end the scope's life here, so "bones" is gone from the reader's path before
        // the slots are read.
        PathScope scope(r, "bones");
        if (root.contains("bones"))
            ReadBones(root["bones"], *data, r);
        else
            r.Error("a list of bones");
    }
    if (auto it = root.find("slots"); it != root.end()) {
        PathScope scope(r, "slots");
        ReadSlots(*it, *data, r);
    }
    auto skins = root.find("skins");
    // Called even when the file has no skins, because the default skin must exist.
    ReadSkins(skins == root.end() ? nullptr : &*skins, *data, r);
    if (auto it = root.find("animations"); it != root.end()) {
        PathScope scope(r, "animations");
        ReadAnimations(*it, *data, r);
    }
    // A setup attachment no skin has would leave its slot empty for good: a typing error.
    for (size_t i = 0; i < data->slots.size(); ++i) {
        const SlotData& slot = data->slots[i];
        // An empty name passes at once. Otherwise one skin holding the name under this slot is
        // enough, so an attachment may be missing from the default skin and come only from
        // another.
        bool found = slot.attachment.empty();
        for (const SkinData& skin : data->skins)
            found = found || skin.FindAttachment(static_cast<int>(i), slot.attachment);
        if (found) continue;
        PathScope scope(r, "slots");
        PathScope index(r, std::to_string(i));
        r.Check(false, "attachment",
                "the name of an attachment of this slot in a skin, not \"" + slot.attachment + "\"");
    }
    // The setup pose is built only after this check, from lists without reported problems.
    if (!r.ok()) return nullptr;

    data->setupPose.bones.reserve(data->bones.size());
    // Bones and slot colours are copied in list order, so one index fits both the data and the
    // pose.
    for (const BoneData& b : data->bones) data->setupPose.bones.push_back({b.position, b.rotation, b.scale});
    for (const SlotData& s : data->slots) data->setupPose.slotColors.push_back(s.color);
    return data;
}

// Makes skeleton data loadable through Resources for .json files. Details of a problem go through
// the reader, while `error` gets a single summary line.
void RegisterSkeletonDataLoader() {
    Resources::RegisterLoader<SkeletonData>({".json"}, [](const ResourceFile& file, std::string& error) {
        Json json;
        // The empty pointer is spelled out because a lambda with no declared return type needs the
        // same type from each return; a bare nullptr would not compile.
        if (!Resources::ReadJson(file, json, error)) return std::shared_ptr<SkeletonData>();
        JsonReader reader(file.name);
        auto data = ReadSkeletonData(json, file.resourcePath, reader);
        if (!data) error = "skeleton data in " + file.name + " without the problems listed before";
        return data;
    });
}

}  // namespace engine
