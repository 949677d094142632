#pragma once
// Registered component types and plain records: their JSON field names bound to members, once, and the
// methods that button and event handlers name ("Home.OnClickBtnPlay").
//
//   class Spinner : public engine::Component {
//   public:
//       float speed = 90;  // degrees per second
//       void Reverse();
//       template <class F> static void Describe(F& f) {
//           f.Field("speed", &Spinner::speed);
//           f.Method("Reverse", &Spinner::Reverse);
//       }
//   };
//   ENGINE_REGISTER_COMPONENT(Spinner)   // in the .cpp, inside the class's namespace
//
// A derived class calls its base's Describe first to inherit its fields.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Component.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<bool(void* object, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* object, WriteContext& ctx)> write;
};

// Handlers bound by name take no argument, or the value of the widget that raised them.
struct MethodInfo {
    std::string name;
    std::function<void(void*)> call;
    std::function<void(void*, bool)> callBool;
    std::function<void(void*, float)> callFloat;
    std::function<void(void*, int)> callInt;
    std::function<void(void*, const std::string&)> callString;
};

struct RecordType {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // Reads every key of a JSON object into the record; unknown keys are errors.
    bool ReadObject(void* object, const Json& j, ReadContext& ctx) const;
    Json WriteObject(const void* object, WriteContext& ctx) const;
};

struct ComponentType : RecordType {
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    unsigned steps = 0;
    std::function<bool(const Component*)> isInstance;
};

// The values a designer's number may take, both ends included: f.Field("amount", &Prize::amount, {0, 1000}).
template <class M>
struct FieldBounds {
    M min, max;
};

template <class T>
class Fields {
  public:
    explicit Fields(RecordType& type) : type_(type) {}

    // A number field that must lie within `bounds`: any other value is a load error that names them.
    template <class M, class C>
    Fields& Field(const char* name, M C::*member, FieldBounds<M> bounds) {
        static_assert(std::is_arithmetic_v<M> && !std::is_same_v<M, bool>);
        Field(name, member);
        for (FieldInfo& f : type_.fields)
            if (f.name == name)
                f.read = [member, bounds](void* object, const Json& j, ReadContext& ctx) {
                    M value{};
                    if (!FieldCodec<M>::Read(j, value, ctx)) return false;
                    if (!(value >= bounds.min && value <= bounds.max)) {
                        Json low = bounds.min, high = bounds.max;
                        ctx.Error(std::string(std::is_integral_v<M> ? "an integer" : "a number") + " from " +
                                  low.dump() + " to " + high.dump());
                        return false;
                    }
                    static_cast<T*>(object)->*member = value;
                    return true;
                };
        return *this;
    }

    template <class M, class C>
    Fields& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        FieldInfo info;
        info.name = name;
        info.read = [member](void* object, const Json& j, ReadContext& ctx) {
            return FieldCodec<M>::Read(j, static_cast<T*>(object)->*member, ctx);
        };
        info.write = [member](const void* object, WriteContext& ctx) {
            return FieldCodec<M>::Write(static_cast<const T*>(object)->*member, ctx);
        };
        Replace(type_.fields, std::move(info));
        return *this;
    }

    template <class C>
    Fields& Method(const char* name, void (C::*method)()) {
        MethodInfo& m = MethodSlot(name);
        m.call = [method](void* object) { (static_cast<T*>(object)->*method)(); };
        return *this;
    }
    template <class C>
    Fields& Method(const char* name, void (C::*method)(bool)) {
        MethodInfo& m = MethodSlot(name);
        m.callBool = [method](void* object, bool v) { (static_cast<T*>(object)->*method)(v); };
        return *this;
    }
    template <class C>
    Fields& Method(const char* name, void (C::*method)(float)) {
        MethodInfo& m = MethodSlot(name);
        m.callFloat = [method](void* object, float v) { (static_cast<T*>(object)->*method)(v); };
        return *this;
    }
    template <class C>
    Fields& Method(const char* name, void (C::*method)(int)) {
        MethodInfo& m = MethodSlot(name);
        m.callInt = [method](void* object, int v) { (static_cast<T*>(object)->*method)(v); };
        return *this;
    }
    template <class C>
    Fields& Method(const char* name, void (C::*method)(const std::string&)) {
        MethodInfo& m = MethodSlot(name);
        m.callString = [method](void* object, const std::string& v) {
            (static_cast<T*>(object)->*method)(v);
        };
        return *this;
    }

  private:
    static void Replace(std::vector<FieldInfo>& fields, FieldInfo info) {
        for (FieldInfo& f : fields)
            if (f.name == info.name) {
                f = std::move(info);
                return;
            }
        fields.push_back(std::move(info));
    }
    MethodInfo& MethodSlot(const char* name) {
        for (MethodInfo& m : type_.methods)
            if (m.name == name) return m;
        type_.methods.push_back(MethodInfo{name, {}, {}, {}, {}, {}});
        return type_.methods.back();
    }
    RecordType& type_;
};

template <class T>
concept Describable = requires(Fields<T>& f) {
    T::Describe(f);
};

class TypeRegistry {
  public:
    template <class T>
    static bool Register(const char* name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->cppType = typeid(T);
        type->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type->steps = Component::StepsOf<T>();
        type->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        if constexpr (Describable<T>) {
            Fields<T> fields(*type);
            T::Describe(fields);
        }
        Add(std::move(type));
        return true;
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static std::vector<const ComponentType*> All();
    // Adds a component of a registered type the way the template loader does (type recorded, steps known).
    static Component* AddTo(SceneObject& object, const ComponentType& type, bool wake = true);

  private:
    static void Add(std::unique_ptr<ComponentType> type);
};

// Field table of a plain record type (built on first use).
template <Describable R>
const RecordType& RecordTypeOf() {
    static const RecordType type = [] {
        RecordType t;
        Fields<R> fields(t);
        R::Describe(fields);
        return t;
    }();
    return type;
}

// Records (structs with Describe that are not components) read from JSON objects.
template <class R>
requires(Describable<R> && !std::is_base_of_v<Component, R>) struct FieldCodec<R> {
    static bool Read(const Json& j, R& out, ReadContext& ctx) {
        return RecordTypeOf<R>().ReadObject(&out, j, ctx);
    }
    static Json Write(const R& v, WriteContext& ctx) { return RecordTypeOf<R>().WriteObject(&v, ctx); }
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_COMPONENT(Type)                                          \
    [[maybe_unused]] static const bool ENGINE_CONCAT(registered_, __COUNTER__) = \
        ::engine::TypeRegistry::Register<Type>(#Type);
