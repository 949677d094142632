#pragma once
// Reading and writing one field value from/to JSON. Specialise FieldCodec<T> for new value types (asset
// handles do so in their own headers). Read returns false after reporting what was expected.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/ReflectContext.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using Json = nlohmann::json;

// Enable is the slot for enable_if conditions, which let one specialisation serve a whole family
// of types, such as the integers.
template <class T, class Enable = void>
struct FieldCodec;  // no codec: a compile error names the field type

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, ReadContext& ctx) {
        if (!j.is_boolean()) return ctx.Error("a boolean"), false;
        out = j.get<bool>();
        return true;
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

// "an integer from -2147483648 to 2147483647": what an integer field of type T can hold.
template <class T>
std::string IntegerRangeText() {
    return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

// A JSON number as an integer of type T, when it is a whole number T can hold (never wrapped or cut).
template <class T>
bool IntegerFrom(const Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                return false;
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    // Bounds as powers of two, which doubles hold exactly: [-2^digits, 2^digits) for signed T.
    const double top = std::ldexp(1.0, Limits::digits);
    const double bottom = std::is_signed_v<T> ? -top : 0.0;
    if (!std::isfinite(d) || d != std::floor(d) || d < bottom || d >= top) return false;
    out = static_cast<T>(d);
    return true;
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        if (IntegerFrom(j, out)) return true;
        return ctx.Error(IntegerRangeText<T>()), false;
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

// A JSON number as a float or double when that type holds it: 1e300 is no float (it would be infinity).
template <class T>
bool NumberFrom(const Json& j, T& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
}

template <class T>
std::string NumberRangeText() {
    return std::is_same_v<T, float> ? "a number from -3.4e38 to 3.4e38" : "a finite number";
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        if (j.is_number()) {
            if (NumberFrom(j, out)) return true;
            return ctx.Error(NumberRangeText<T>()), false;
        }
        // Unbounded values (break forces) are written as "inf".
        if (j.is_string() && (j.get<std::string>() == "inf" || j.get<std::string>() == "Infinity")) {
            out = std::numeric_limits<T>::infinity();
            return true;
        }
        return ctx.Error("a number"), false;
    }
    static Json Write(const T& v, WriteContext&) {
        if (std::isinf(v)) return "inf";
        return v;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) return ctx.Error("a string"), false;
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static bool Read(const Json& j, E& out, ReadContext& ctx) {
        if (j.is_string()) {
            if (auto v = EnumFromName<E>(j.get<std::string>())) {
                out = *v;
                return true;
            }
        } else if (int value = 0; j.is_number_integer() && IntegerFrom(j, value)) {
            out = static_cast<E>(value);
            return true;
        }
        std::string names;
        for (const auto& [value, text] : EnumNames<E>::values)
            names += (names.empty() ? "" : ", ") + std::string(text);
        return ctx.Error("one of " + names), false;
    }
    static Json Write(const E& v, WriteContext&) {
        const char* name = EnumToName(v);
        return name ? Json(name) : Json(static_cast<int>(v));
    }
};

// Floats from a JSON array of exactly n numbers.
bool ReadFloatArray(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx,
                    const char* expected);

template <>
struct FieldCodec<Vec2> {
    static bool Read(const Json& j, Vec2& out, ReadContext& ctx) {
        // Read into a local array first, so that a bad second element leaves out as it was.
        float v[2];
        if (!ReadFloatArray(j, v, 2, 2, ctx, "[x, y]")) return false;
        out = {v[0], v[1]};
        return true;
    }
    static Json Write(const Vec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    // [x, y] leaves z at 0.
    static bool Read(const Json& j, Vec3& out, ReadContext& ctx) {
        float v[3] = {0, 0, 0};
        if (!ReadFloatArray(j, v, 2, 3, ctx, "[x, y] or [x, y, z]")) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    static Json Write(const Vec3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    // "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
    static bool Read(const Json& j, Color& out, ReadContext& ctx);
    // Writes four numbers whichever accepted form was read, so hex text comes back as an array.
    static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <>
struct FieldCodec<Rect> {
    static bool Read(const Json& j, Rect& out, ReadContext& ctx) {
        float v[4];
        if (!ReadFloatArray(j, v, 4, 4, ctx, "[x, y, width, height]")) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static Json Write(const Rect& r, WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) return ctx.Error("a list"), false;
        // Sized before reading: deferred references point into the elements, which must not move.
        out.clear();
        out.resize(j.size());
        // A failed element does not end the loop, so one load reports all the bad ones. The codec
        // call stands before "&& ok" because the other order would skip it after the first
        // failure. The index joins the JSON path, so an error names its element.
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope scope(ctx, std::to_string(i));
            ok = FieldCodec<T>::Read(j[i], out[i], ctx) && ok;
        }
        return ok;
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(FieldCodec<T>::Write(item, ctx));
        return out;
    }
};

// Name under which a component class is registered (null when it is not).
const char* RegisteredTypeName(const std::type_info& type);
// The first component of the object whose registered type is typeName (or derives from it).
Component* FindComponentByTypeName(const SceneObject& object, std::string_view typeName);

template <class T>
struct FieldCodec<Ref<T>> {
    // True means only that the value is null or starts with "#". Whether the object and its
    // component exist is found out in the callback, which reports a missing component itself.
    static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string() || j.get<std::string>().rfind('#', 0) != 0)
            return ctx.Error("a reference \"#id\" or \"#id:Type\" or null"), false;
        // The callback may run long after this call and writes straight into the field, so the
        // field's owner and the context must both outlive it. The text is captured by value
        // because the local string will be gone.
        Ref<T>* target = &out;
        ReadContext* context = &ctx;
        std::string text = j.get<std::string>();
        ctx.DeferReference(text, [target, context, text](SceneObject* object) {
            // The context has already reported an id that names nothing; the field keeps its
            // value.
            if (!object) return;
            T* found = nullptr;
            if constexpr (std::is_same_v<T, SceneObject>) {
                found = object;
            } else {
                // In "#7:Transform" the colon is at index 2, so "Transform" is looked up. Without
                // a colon, the field's own type T picks the component. The dynamic_cast gives null
                // when the named component is not a T.
                size_t colon = text.find(':');
                if (colon == std::string::npos)
                    found = object->template GetComponent<T>();
                else
                    found = dynamic_cast<T*>(
                        FindComponentByTypeName(*object, std::string_view(text).substr(colon + 1)));
            }
            // A failed lookup is reported and null is still stored, so the field does not keep an
            // earlier target.
            if (!found)
                context->Error(std::string("an object with the component the field needs at ") + text);
            *target = found;
        });
        return true;
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) {
        T* target = v.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return ctx.ReferenceTo(target, nullptr);
        } else {
            // typeid of the dereferenced pointer gives the real class, so a derived component held
            // through a base reference is written under its own name. For an unregistered class
            // the name is null and the reference carries the id alone.
            return ctx.ReferenceTo(target->gameObject(), RegisteredTypeName(typeid(*target)));
        }
    }
};

}  // namespace engine
