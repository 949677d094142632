/*
 * Keeps the program-wide table of component types and reads or writes whole objects through their
 * field tables. Static initialisers fill the table through Add; after that, Find looks a type up
 * by name or C++ class, and AddTo creates a component and attaches it. Reading walks the JSON keys
 * while writing walks the fields, and both leave single values to the functions bound to each
 * field. Nothing here locks, so registration must not overlap with lookups on other threads.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// byName owns the types and byType points at the same objects, so an entry must not leave byName
// alone. std::less<> allows lookups by string_view without building a string.
struct RegistryState {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};
RegistryState& State() {
    static RegistryState state;  // filled from static initialisers, so built on first use
    return state;
}
}  // namespace

const FieldInfo* RecordType::FindField(std::string_view name) const {
    for (const FieldInfo& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* RecordType::FindMethod(std::string_view name) const {
    for (const MethodInfo& m : methods)
        if (m.name == name) return &m;
    return nullptr;
}

// The object must really be of the class the fields were described for, as the bound functions
// cast it unchecked. Fields missing from the JSON keep their present values, and a bad key does
// not stop the rest from being read.
bool RecordType::ReadObject(void* object, const Json& j, ReadContext& ctx) const {
    if (!j.is_object())
        return ctx.Error("an object with the fields of " + (name.empty() ? "a record" : name)), false;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type") continue;  // the component's own type tag
        PathScope scope(ctx, it.key());
        const FieldInfo* field = FindField(it.key());
        if (!field) {
            ctx.Error("a field of " + (name.empty() ? std::string("this record") : name) +
                      " (unknown field)");
            ok = false;
            continue;
        }
        // Read comes before "&& ok", so later fields are still read after a failure.
        ok = field->read(object, it.value(), ctx) && ok;
    }
    return ok;
}

Json RecordType::WriteObject(const void* object, WriteContext& ctx) const {
    Json out = Json::object();
    for (const FieldInfo& f : fields) out[f.name] = f.write(object, ctx);
    return out;
}

void TypeRegistry::Add(std::unique_ptr<ComponentType> type) {
    RegistryState& s = State();
    // Has to come before the next line, which moves the pointer out of type.
    s.byType[type->cppType] = type.get();
    s.byName[type->name] = std::move(type);
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    RegistryState& s = State();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::Find(const std::type_info& type) {
    RegistryState& s = State();
    auto it = s.byType.find(std::type_index(type));
    return it == s.byType.end() ? nullptr : it->second;
}

// Sorted by name, as the map is.
std::vector<const ComponentType*> TypeRegistry::All() {
    std::vector<const ComponentType*> out;
    for (auto& [name, type] : State().byName) out.push_back(type.get());
    return out;
}

Component* TypeRegistry::AddTo(SceneObject& object, const ComponentType& type, bool wake) {
    return object.Attach(type.create(), type.steps, &type, wake);
}

// Matches the exact class: an unregistered class derived from a registered one gives null. The
// text belongs to the registry.
const char* RegisteredTypeName(const std::type_info& type) {
    const ComponentType* t = TypeRegistry::Find(type);
    return t ? t->name.c_str() : nullptr;
}

Component* FindComponentByTypeName(const SceneObject& object, std::string_view typeName) {
    // An unregistered name gives null, just like an object without such a component.
    const ComponentType* wanted = TypeRegistry::Find(typeName);
    if (!wanted) return nullptr;
    for (const auto& c : object.components())
        if (wanted->isInstance(c.get())) return c.get();
    return nullptr;
}

// Registered here, as the scene sits below the registry, so that "#id:Transform" references resolve;
// every object already has one.
ENGINE_REGISTER_COMPONENT(Transform)

}  // namespace engine
