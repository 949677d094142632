#pragma once
// One handler bound by name in data, called by widgets with no value or with the value they carry.
//
//   "Home.OnClickBtnPlay"            the first Home component in the instantiated tree, else in the scene
//   "#panel:Popup.Close"             the Popup component of the object with id "panel"
//   {"handler": "Shop.SelectTab", "argument": 2}   always called with the constant 2
//
// The type and method are checked when the data is read (an unknown name is a load error); the target is
// found once every object of the instance exists, or, if none exists then, at the first call. A handler
// whose target was destroyed is skipped.
#include <string>
#include <string_view>
#include <variant>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

// The value a widget passes along (none for a click).
enum class HandlerValue { None, Bool, Int, Float, String, Any };

using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

class EventBinding {
  public:
    EventBinding() = default;

    // Binds in code to a method registered for the target's class; false (after an error line) otherwise.
    bool Bind(Component* target, std::string_view method, HandlerArgument argument = {});
    void Clear() { *this = EventBinding(); }

    bool bound() const { return !typeName_.empty(); }
    const std::string& typeName() const { return typeName_; }
    const std::string& methodName() const { return method_; }
    Component* target() const { return target_.get(); }
    const HandlerArgument& argument() const { return argument_; }

    void Invoke();
    void Invoke(bool value);
    void Invoke(int value);
    void Invoke(float value);
    void Invoke(const std::string& value);
    void Invoke(const char* value) { Invoke(std::string(value)); }

    // Field codec parts; `value` is what the widget will pass, checked against the method's variants.
    static bool Read(const Json& j, EventBinding& out, ReadContext& ctx, HandlerValue value);
    static Json Write(const EventBinding& binding, WriteContext& ctx);

  private:
    template <class V>
    void Call(const V* value);
    Component* Target();
    bool Attach(Component* target);  // binds to the method of target's registered class

    std::string typeName_;
    std::string method_;
    HandlerArgument argument_;
    Ref<Component> target_;
    const MethodInfo* info_ = nullptr;
    bool lookupPending_ = false;  // no target yet: look in the scene at the next call
    bool reported_ = false;       // a failure at call time is logged once
};

template <>
struct FieldCodec<EventBinding> {
    static bool Read(const Json& j, EventBinding& out, ReadContext& ctx) {
        return EventBinding::Read(j, out, ctx, HandlerValue::Any);
    }
    static Json Write(const EventBinding& v, WriteContext& ctx) { return EventBinding::Write(v, ctx); }
};

}  // namespace engine
