/*
 * Turns a live subtree into template JSON in three passes. The first collects the template ids
 * already in use, the second writes the objects recursively, and the third adds the ids to the
 * finished JSON. ReferenceTo hands out ids during the second pass, so an object can receive one
 * after its own JSON has been written. The list behind outside() also fills up during that pass,
 * so it is read after Write.
 */
#include "engine/resources/TemplateWriter.h"

#include <set>
#include <typeindex>

#include "engine/core/Log.h"

namespace engine {
namespace {

// z is left out when it equals the default: position (1, 2, 0) becomes [1, 2], scale (2, 2, 1)
// becomes [2, 2], but scale (2, 2, 3) keeps all three.
Json Vector(Vec3 v, float defaultZ) {
    return v.z == defaultZ ? Json::array({v.x, v.y}) : Json::array({v.x, v.y, v.z});
}

std::string ScenePath(const SceneObject& object) {
    std::string path = object.name();
    for (Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

TemplateWriter::TemplateWriter(const SceneObject& root, Purpose purpose) : root_(root), purpose_(purpose) {}

Json TemplateWriter::Write() {
    // Collecting first keeps a generated id from clashing with a template id found deeper in the
    // tree.
    CollectIds(root_);
    Json json = WriteObject(root_);
    AddIds(root_, json);
    return json;
}

void TemplateWriter::CollectIds(const SceneObject& object) {
    // Template ids are kept where they are unique in the subtree (two instances of one template share them).
    const std::string& id = object.templateId();
    // The first object met, parents before children, keeps a repeated id; a later one gets a
    // generated id if something refers to it.
    if (!id.empty() && usedIds_.insert(id).second) ids_[&object] = id;
    for (Transform* child : object.transform()->children()) CollectIds(*child->gameObject());
}

std::string TemplateWriter::IdFor(const SceneObject& object) {
    if (auto it = ids_.find(&object); it != ids_.end()) return it->second;
    std::string id;
    // If "n1" is already a template id in the subtree, the insert fails and "n2" is tried.
    do id = "n" + std::to_string(nextId_++);
    while (!usedIds_.insert(id).second);
    ids_[&object] = id;
    return id;
}

void TemplateWriter::AddIds(const SceneObject& object, Json& json) const {
    if (auto it = ids_.find(&object); it != ids_.end()) json["id"] = it->second;
    auto children = json.find("children");
    if (children == json.end()) return;
    const auto& kids = object.transform()->children();
    // Children are matched to their JSON by index, which relies on WriteObject writing one entry
    // per child in the same order and on the hierarchy staying unchanged between the passes.
    for (size_t i = 0; i < kids.size(); ++i) AddIds(*kids[i]->gameObject(), (*children)[i]);
}

std::string TemplateWriter::ReferenceTo(const SceneObject* object, const char* typeName) {
    if (!object) return {};
    std::string type = typeName ? std::string(":") + typeName : std::string();
    if (object->transform()->IsChildOf(root_.transform())) return "#" + IdFor(*object) + type;
    if (purpose_ == Purpose::Dump) return "@" + ScenePath(*object) + type;
    // The size before the insertion is the index the object will have. A repeated reference leaves
    // the map as it is and reuses that index: the first outside object is "#~0", the second "#~1",
    // and the first again "#~0".
    auto [it, added] = outsideIndex_.emplace(object, outside_.size());
    if (added) outside_.emplace_back(const_cast<SceneObject*>(object));
    return "#~" + std::to_string(it->second) + type;
}

Json TemplateWriter::WriteObject(const SceneObject& object) {
    Json json = Json::object();
    json["name"] = object.name();
    // Values equal to these defaults are left out, so whoever reads the JSON has to assume the
    // same ones.
    if (object.tag() != "Untagged") json["tag"] = object.tag();
    if (object.layer() != 0) json["layer"] = object.layer();
    if (!object.activeSelf()) json["active"] = false;

    const Transform& t = *object.transform();
    Json transform = Json::object();
    if (t.localPosition() != Vec3{}) transform["position"] = Vector(t.localPosition(), 0);
    if (t.localRotation() != 0) transform["rotation"] = t.localRotation();
    if (t.localMirrored()) transform["mirrored"] = true;
    if (t.localScale() != Vec3{1, 1, 1}) transform["scale"] = Vector(t.localScale(), 1);
    if (!transform.empty()) json["transform"] = std::move(transform);

    Json components = Json::array();
    for (const auto& c : object.components()) {
        // The transform is itself a component, but its values are already written under
        // "transform".
        if (c.get() == object.transform()) continue;
        const ComponentType* type = TypeRegistry::Find(typeid(*c));
        if (!type) {
            // Only registered classes can be rebuilt; say so once per class.
            static std::set<std::type_index> warned;
            if (purpose_ == Purpose::Dump)
                components.push_back({{"type", nullptr}, {"class", typeid(*c).name()}});
            else if (warned.insert(typeid(*c)).second)
                Log::Warning(std::string("Copying objects leaves out components of the unregistered class ") +
                             typeid(*c).name());
            continue;
        }
        // The cast to void yields the address of the complete object, whatever the position of the
        // Component base in it, because the type's writer gets no static type to adjust from.
        Json entry = type->WriteObject(dynamic_cast<const void*>(c.get()), *this);
        entry["type"] = type->name;
        if (!c->enabled()) entry["enabled"] = false;
        components.push_back(std::move(entry));
    }
    if (!components.empty()) json["components"] = std::move(components);

    if (t.childCount() > 0) {
        Json children = Json::array();
        for (Transform* child : t.children()) children.push_back(WriteObject(*child->gameObject()));
        json["children"] = std::move(children);
    }
    return json;
}

}  // namespace engine
