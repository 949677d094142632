/*
 * Turns a handler written as text into a call on a component's registered method. Read checks the
 * text against the type registry at once but leaves the target for later: it comes from a deferred
 * reference, from the instance being built, or from a scene search on the first call. Bind sets
 * the target directly from code. Both deferred paths and the search finish through Attach, which
 * pairs the target with the method table entry that Call uses. Each Invoke overload ends in Call,
 * which picks between the constant argument, the event's value and no value.
 */
#include "engine/resources/EventBinding.h"

#include "engine/core/Log.h"
#include "engine/resources/InstanceReadContext.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Depth first: an object's own components in order, then each child's whole subtree, so the first
// match in that order wins.
Component* FindInTree(const SceneObject& object, const ComponentType& type) {
    for (const auto& c : object.components())
        if (type.isInstance(c.get())) return c.get();
    for (Transform* child : object.transform()->children())
        if (Component* c = FindInTree(*child->gameObject(), type)) return c;
    return nullptr;
}

// Inactive objects count: screens and popups wait inactive until they are opened.
Component* FindInRoots(const std::vector<Transform*>& roots, const ComponentType& type) {
    for (Transform* root : roots)
        if (Component* c = FindInTree(*root->gameObject(), type)) return c;
    return nullptr;
}

// Tells whether the method has a form that can be called. A constant argument decides alone, as it
// replaces the event's value; the cases 1 to 4 follow the order of types in HandlerArgument, and 0
// means no constant.
bool Takes(const MethodInfo& m, const HandlerArgument& argument, HandlerValue value) {
    switch (argument.index()) {
        case 1:
            return static_cast<bool>(m.callBool);
        case 2:
            return static_cast<bool>(m.callInt);
        case 3:
            return static_cast<bool>(m.callFloat);
        case 4:
            return static_cast<bool>(m.callString);
        default:
            break;
    }
    switch (value) {
        case HandlerValue::None:
            return static_cast<bool>(m.call);
        case HandlerValue::Bool:
            // A method without a parameter suits an event with a value too; Call then drops the
            // value.
            return m.callBool || m.call;
        case HandlerValue::Int:
            return m.callInt || m.call;
        case HandlerValue::Float:
            return m.callFloat || m.call;
        case HandlerValue::String:
            return m.callString || m.call;
        case HandlerValue::Any:
            break;
    }
    // Without a known event type, one callable form of whatever kind is enough.
    return m.call || m.callBool || m.callInt || m.callFloat || m.callString;
}

// Words the requirement Takes checks, for the error message, so the two switches must change
// together.
const char* Needs(const HandlerArgument& argument, HandlerValue value) {
    switch (argument.index()) {
        case 1:
            return "a bool (the argument)";
        case 2:
            return "an int (the argument)";
        case 3:
            return "a float (the argument)";
        case 4:
            return "a string (the argument)";
        default:
            break;
    }
    switch (value) {
        case HandlerValue::None:
            return "no value";
        case HandlerValue::Bool:
            return "a bool or no value";
        case HandlerValue::Int:
            return "an int or no value";
        case HandlerValue::Float:
            return "a float or no value";
        case HandlerValue::String:
            return "a string or no value";
        case HandlerValue::Any:
            break;
    }
    return "no value or one value";
}

// The constant argument of {"handler": ..., "argument": v}; an integer suits a method taking a float.
bool ReadArgument(const Json& j, const MethodInfo* m, HandlerArgument& out) {
    // The method's forms settle how a whole number is read: 5 becomes the float 5 only if the
    // method takes a float and no int. Without a method it stays an int.
    int whole = 0;
    float number = 0;
    if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer() && (!m || m->callInt || !m->callFloat))
        return IntegerFrom(j, whole) ? (out = whole, true) : false;  // never wrapped
    else if (j.is_number())
        return NumberFrom(j, number) ? (out = number, true) : false;  // never infinity
    else if (j.is_string())
        out = j.get<std::string>();
    else
        return false;
    return true;
}

}  // namespace

// Returns false after reporting an error that stops the reading. Null is valid and leaves the
// binding cleared.
bool EventBinding::Read(const Json& j, EventBinding& out, ReadContext& ctx, HandlerValue value) {
    out.Clear();
    if (j.is_null()) return true;
    const char* shape =
        "a handler \"Type.Method\" or \"#id:Type.Method\", {\"handler\": ..., \"argument\": value} or null";
    std::string text;
    const Json* argument = nullptr;
    if (j.is_string()) {
        text = j.get<std::string>();
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "handler" && it.value().is_string())
                text = it.value().get<std::string>();
            else if (it.key() == "argument")
                argument = &it.value();
            else if (it.key() != "handler") {
                PathScope scope(ctx, it.key());
                ctx.Error("a key of a handler: handler or argument (unknown key)");
            }
        }
    }
    // Splits at the last dot, so a type name may itself contain dots: "A.B.Run" gives "A.B" and
    // "Run". JSON of another kind, or an object without a handler string, leaves text empty and is
    // reported here as well.
    size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return ctx.Error(shape), false;
    std::string head = text.substr(0, dot);
    std::string method = text.substr(dot + 1);
    std::string reference;
    // "#door:Lever.Pull" arrives as head "#door:Lever"; it splits into reference "#door", which
    // keeps its '#', and type "Lever".
    if (head[0] == '#') {
        size_t colon = head.find(':');
        if (colon == std::string::npos || colon + 1 == head.size())
            return ctx.Error("a handler \"#id:Type.Method\" (the component type is missing)"), false;
        reference = head.substr(0, colon);
        head = head.substr(colon + 1);
    }
    const ComponentType* type = TypeRegistry::Find(head);
    if (!type)
        return ctx.Error("a handler on a registered component type (\"" + head + "\" is not one)"), false;
    const MethodInfo* info = type->FindMethod(method);
    if (!info)
        return ctx.Error("a handler method of " + head + " (it has no method \"" + method + "\")"), false;
    HandlerArgument constant;
    if (argument && !ReadArgument(*argument, info, constant)) {
        PathScope scope(ctx, "argument");
        return ctx.Error("a bool, number or string"), false;
    }
    // Checked while reading, so a method of the wrong kind is reported at its place in the data
    // and not when the event fires.
    if (!Takes(*info, constant, value))
        return ctx.Error("a method " + head + "." + method + " taking " + Needs(constant, value)), false;

    out.typeName_ = head;
    out.method_ = method;
    out.argument_ = std::move(constant);
    // The callbacks below run later and write through these pointers, so the binding must stay at
    // its address, and the context alive, until they have run.
    EventBinding* binding = &out;
    ReadContext* context = &ctx;
    if (!reference.empty()) {
        ctx.DeferReference(reference, [binding, context, reference](SceneObject* object) {
            if (!object) return;
            // Only the named object is searched here, not its children or the rest of the scene.
            Component* c = FindComponentByTypeName(*object, binding->typeName_);
            if (!c)
                context->Error("a " + binding->typeName_ + " component on the object " + reference);
            else if (!binding->Attach(c))
                context->Error("the class of " + reference + ":" + binding->typeName_ +
                               " to register method \"" + binding->method_ +
                               "\" (a derived class calls its base's Describe)");
        });
    } else if (auto* instance = dynamic_cast<InstanceReadContext*>(&ctx)) {
        // The instance's own objects come first, so each copy of a widget finds its own component
        // before one elsewhere in the scene. If neither search gives a usable target, Target tries
        // again on a call.
        instance->DeferToInstance([binding, type](const std::vector<SceneObject*>& roots) {
            Component* c = nullptr;
            for (SceneObject* root : roots)
                if (!c && root) c = FindInTree(*root, *type);
            if (!c && !roots.empty() && roots.front()) c = FindInRoots(roots.front()->scene().Roots(), *type);
            if (!c || !binding->Attach(c)) binding->lookupPending_ = true;
        });
    } else {
        // No objects to search are known here, so the first call looks through the current scene.
        out.lookupPending_ = true;
    }
    return true;
}

// The live target decides what is written; a binding still waiting for its lookup writes the bare
// type name it was read with. Null means there is nothing to write, and the event's codec leaves
// such entries out.
Json EventBinding::Write(const EventBinding& binding, WriteContext& ctx) {
    if (!binding.bound()) return nullptr;
    std::string head;
    if (Component* c = binding.target_.get())
        head = ctx.ReferenceTo(c->gameObject(), binding.typeName_.c_str());
    else if (binding.lookupPending_)
        head = binding.typeName_;
    else
        return nullptr;  // its target is gone: it does nothing any more
    std::string text = head + "." + binding.method_;
    // Without a constant the short form is enough: "Lever.Pull" instead of {"handler":
    // "Lever.Pull", "argument": 3}.
    if (std::holds_alternative<std::monostate>(binding.argument_)) return text;
    Json argument;
    std::visit(
        [&argument](const auto& v) {
            // visit compiles the lambda for monostate too, although that case has already
            // returned.
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) argument = v;
        },
        binding.argument_);
    return Json{{"handler", text}, {"argument", argument}};
}

// Clears first, so a failed bind also drops the former target. The type is looked up by the
// target's dynamic class, and a null target takes the same error path as an unregistered one.
bool EventBinding::Bind(Component* target, std::string_view method, HandlerArgument argument) {
    Clear();
    const ComponentType* type = target ? TypeRegistry::Find(typeid(*target)) : nullptr;
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info || !Takes(*info, argument, HandlerValue::Any)) {
        Log::Error("Event handler: expected a registered method \"" + std::string(method) + "\"" +
                   (type ? " of " + type->name : std::string(" on a registered component")) +
                   (info ? " taking the given argument" : ""));
        return false;
    }
    typeName_ = type->name;
    method_ = method;
    argument_ = std::move(argument);
    target_ = target;
    info_ = info;
    return true;
}

bool EventBinding::Attach(Component* target) {
    // Methods are bound to the registered class itself, which is the target's most derived class.
    const ComponentType* exact = TypeRegistry::Find(typeid(*target));
    // Changes nothing on failure, so a caller can leave the lookup pending or report the error.
    const MethodInfo* info = exact ? exact->FindMethod(method_) : nullptr;
    if (!info) return false;
    target_ = target;
    info_ = info;
    lookupPending_ = false;
    return true;
}

// Returns the attached target while it lives. A pending lookup searches the scene on each call
// until it succeeds, so a component added later is still found, but the failure is logged just
// once.
Component* EventBinding::Target() {
    if (Component* c = target_.get()) return c;
    if (!lookupPending_ || !Scene::HasCurrent()) return nullptr;  // unbound, or its target was destroyed
    const ComponentType* type = TypeRegistry::Find(typeName_);
    Component* c = type ? FindInRoots(Scene::Current().Roots(), *type) : nullptr;
    if (c && Attach(c)) return c;
    if (!reported_) {
        reported_ = true;
        Log::Error("Event handler \"" + typeName_ + "." + method_ + "\": expected a " + typeName_ +
                   " component in the scene, found none");
    }
    return nullptr;
}

template <class V>
void EventBinding::Call(const V* value) {
    Component* c = Target();
    if (!c) return;
    // Casting to void* gives the address of the most derived object, which is the class whose
    // method entry Attach or Bind stored; a plain Component pointer could differ from it under
    // multiple inheritance.
    void* self = dynamic_cast<void*>(c);
    const MethodInfo& m = *info_;
    // A constant argument wins over the value the event passes.
    switch (argument_.index()) {
        case 1:
            return m.callBool(self, std::get<bool>(argument_));
        case 2:
            return m.callInt(self, std::get<int>(argument_));
        case 3:
            return m.callFloat(self, std::get<float>(argument_));
        case 4:
            return m.callString(self, std::get<std::string>(argument_));
        default:
            break;
    }
    // Only the branch for V is compiled, and the monostate call has none, so its null value is
    // never read.
    if constexpr (std::is_same_v<V, bool>) {
        if (m.callBool) return m.callBool(self, *value);
    } else if constexpr (std::is_same_v<V, int>) {
        if (m.callInt) return m.callInt(self, *value);
    } else if constexpr (std::is_same_v<V, float>) {
        if (m.callFloat) return m.callFloat(self, *value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (m.callString) return m.callString(self, *value);
    }
    // Reached when no form takes the value: a slider's float event can still call a method without
    // a parameter.
    if (m.call) return m.call(self);
    if (!reported_) {
        reported_ = true;
        Log::Error(
            "Event handler \"" + typeName_ + "." + method_ + "\": expected a method callable " +
            (std::is_same_v<V, std::monostate> ? "without a value" : "with the value passed or without one"));
    }
}

// monostate stands for "no value", which leaves just the constant argument or the plain call.
void EventBinding::Invoke() {
    Call<std::monostate>(nullptr);
}
void EventBinding::Invoke(bool value) {
    Call(&value);
}
void EventBinding::Invoke(int value) {
    Call(&value);
}
void EventBinding::Invoke(float value) {
    Call(&value);
}
void EventBinding::Invoke(const std::string& value) {
    Call(&value);
}

}  // namespace engine
