/*
 * Finds the functions that read and write an animated value, given the kind of animation and a
 * scene object. Each value type has its own table of resolvers, which begins with any built-in
 * transform kinds and grows through Add. Resolve first checks that the kind and the requested type
 * agree, then asks the matching resolvers in order until one returns a usable access.
 */
#include "engine/tween/TweenTargets.h"

#include <cassert>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A type without a specialisation below counts as Float; the explicit instantiations at the end
// limit T to the four known types.
template <class T>
constexpr TweenValueType kValueType = TweenValueType::Float;
template <>
constexpr TweenValueType kValueType<Vec2> = TweenValueType::Vec2;
template <>
constexpr TweenValueType kValueType<Vec3> = TweenValueType::Vec3;
template <>
constexpr TweenValueType kValueType<Color> = TweenValueType::Color;

template <class T>
using Table = std::vector<std::pair<TweenKind, TweenTargets::Resolver<T>>>;

// Vec2 and Color have no specialisation, so their tables start empty and AnchoredMove and Color
// resolve to nothing until a resolver is added. Fade and Fill have no built-in entry in the float
// table either.
template <class T>
Table<T> BuiltIn() {
    return {};
}

template <>
Table<Vec3> BuiltIn<Vec3>() {
    return {
        {TweenKind::Move,
         [](SceneObject& o) -> TweenAccess<Vec3> {
             Transform* t = o.transform();
             // Both lambdas hold a raw Transform pointer. Returning t as the owner too lets the
             // tween be tied to it and end before they are called on a destroyed transform.
             return {[t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, t};
         }},
        {TweenKind::LocalMove,
         [](SceneObject& o) -> TweenAccess<Vec3> {
             Transform* t = o.transform();
             return {[t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, t};
         }},
        {TweenKind::Scale,
         [](SceneObject& o) -> TweenAccess<Vec3> {
             Transform* t = o.transform();
             return {[t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, t};
         }},
    };
}

template <>
Table<float> BuiltIn<float>() {
    return {
        {TweenKind::Rotate,
         [](SceneObject& o) -> TweenAccess<float> {
             Transform* t = o.transform();
             return {[t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, t};
         }},
        {TweenKind::LocalRotate,
         [](SceneObject& o) -> TweenAccess<float> {
             Transform* t = o.transform();
             return {[t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, t};
         }},
    };
}

template <class T>
Table<T>& TableOf() {
    static Table<T> table = BuiltIn<T>();  // built on first use: modules add from static initialisers
    return table;
}

}  // namespace

TweenValueType ValueTypeOf(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::LocalMove:
        case TweenKind::Scale:
            return TweenValueType::Vec3;
        case TweenKind::AnchoredMove:
            return TweenValueType::Vec2;
        case TweenKind::Color:
            return TweenValueType::Color;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
        case TweenKind::Fade:
        case TweenKind::Fill:
            return TweenValueType::Float;
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new kind is missing from the switch.
    return TweenValueType::Float;
}

template <class T>
bool TweenTargets::Add(TweenKind kind, Resolver<T> resolver) {
    // The check disappears under NDEBUG. A mismatched resolver is then stored but never asked,
    // because Resolve compares the types before it searches.
    assert(ValueTypeOf(kind) == kValueType<T> && "a resolver must give the value type of its kind");
    TableOf<T>().emplace_back(kind, std::move(resolver));
    return true;
}

template <class T>
TweenAccess<T> TweenTargets::Resolve(TweenKind kind, SceneObject& object) {
    if (ValueTypeOf(kind) != kValueType<T>) return {};
    for (const auto& [k, resolver] : TableOf<T>()) {
        if (k != kind) continue;
        // An empty access means the object lacks this value, so the search goes on. The built-in
        // resolvers come first and always answer, so one added later for Move, LocalMove, Scale,
        // Rotate or LocalRotate is never reached.
        if (TweenAccess<T> access = resolver(object)) return access;
    }
    return {};
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here.
template bool TweenTargets::Add<float>(TweenKind, Resolver<float>);
template bool TweenTargets::Add<Vec2>(TweenKind, Resolver<Vec2>);
template bool TweenTargets::Add<Vec3>(TweenKind, Resolver<Vec3>);
template bool TweenTargets::Add<Color>(TweenKind, Resolver<Color>);
template TweenAccess<float> TweenTargets::Resolve<float>(TweenKind, SceneObject&);
template TweenAccess<Vec2> TweenTargets::Resolve<Vec2>(TweenKind, SceneObject&);
template TweenAccess<Vec3> TweenTargets::Resolve<Vec3>(TweenKind, SceneObject&);
template TweenAccess<Color> TweenTargets::Resolve<Color>(TweenKind, SceneObject&);

}  // namespace engine
