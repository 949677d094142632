/*
 * Turns template and scene JSON into trees of TemplateNode, with component types looked up and
 * component fields left as JSON for the builder. A wrong value is reported with its path and left
 * out while the rest is still parsed; only a wrong outermost shape fails the whole file. A
 * "template" key loads another template through the resource cache, which can lead back into
 * ParseTemplate by way of the loader registered at the end. The nested parses share one stack of
 * paths in progress, and that is how cycles are caught.
 */
#include "engine/resources/TemplateParser.h"

#include <algorithm>
#include <map>

#include "engine/resources/LoadContext.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Templates being parsed right now, outermost first: a template that uses itself is an error, not a loop.
std::vector<std::string>& ParseStack() {
    // Shared by all parses because a nested template gets its own parser and context, reached
    // through the cache, so the chain is not passed along as an argument.
    static std::vector<std::string> stack;
    return stack;
}

// One parser serves one file. Its ids_ spans every node it parses, so a repeated id is found
// across all objects of a scene, while a nested template has its own parser and may use the same
// ids again.
class NodeParser {
  public:
    NodeParser(LoadContext& ctx, const std::string& resourcePath) : ctx_(ctx), resourcePath_(resourcePath) {}

    // Fails only when the value is not an object. Bad keys and values inside are reported and the
    // node is kept without them.
    bool Parse(const Json& j, TemplateNode& node, bool isRoot) {
        if (!j.is_object())
            return ctx_.Error("an object (a scene object with name, components, children)"), false;
        for (auto it = j.begin(); it != j.end(); ++it) {
            PathScope scope(ctx_, it.key());
            ParseKey(it.key(), it.value(), node);
        }
        // Has to wait for the whole loop, since keys come in any order. A use stays unnamed so
        // that the inner root keeps its name. The root of "Level/lv12" becomes "lv12"; without a
        // slash, rfind gives npos, adding 1 wraps to 0 and the whole path is the name.
        if (!node.name && !node.nested)
            node.name = isRoot ? resourcePath_.substr(resourcePath_.rfind('/') + 1) : std::string("Object");
        return true;
    }

  private:
    void ParseKey(const std::string& key, const Json& v, TemplateNode& node) {
        if (key == "name")
            ReadOptional(v, node.name);
        else if (key == "tag")
            ReadOptional(v, node.tag);
        else if (key == "layer")
            ReadOptional(v, node.layer);
        else if (key == "active")
            ReadOptional(v, node.active);
        else if (key == "id")
            ParseId(v, node);
        else if (key == "transform")
            ParseTransform(v, node.transform);
        else if (key == "components")
            ParseComponents(v, node);
        else if (key == "children")
            ParseChildren(v, node);
        else if (key == "template")
            ParseNested(v, node);
        else
            ctx_.Error(
                "a key of a scene object: name, tag, layer, active, id, transform, components, children or "
                "template (unknown key)");
    }

    template <class T>
    void ReadOptional(const Json& v, std::optional<T>& out) {
        // Read into a temporary, so a failed read leaves the optional unset and the default, or
        // the inner template's value, stands.
        T value{};
        if (FieldCodec<T>::Read(v, value, ctx_)) out = std::move(value);
    }

    void ParseId(const Json& v, TemplateNode& node) {
        std::string id;
        if (!FieldCodec<std::string>::Read(v, id, ctx_)) return;
        // References are cut at ':' and "~n" can name an object outside the instance, so ids of
        // those forms could be missed or mistaken.
        if (id.empty() || id.find_first_of(":#") != std::string::npos || id.front() == '~')
            return ctx_.Error("an id: a non-empty name without ':' or '#', not starting with '~'");
        // emplace keeps the first holder of an id; a later node with the same one is still built,
        // but without an id.
        auto [it, added] = ids_.emplace(id, ctx_.Path());
        if (!added)
            return ctx_.Error("an id used once in the file (\"" + id + "\" is also the id at " + it->second +
                              ")");
        node.id = std::move(id);
    }

    void ParseTransform(const Json& v, TemplateTransform& t) {
        if (!v.is_object()) return ctx_.Error("an object with position, rotation, mirrored and scale");
        for (auto it = v.begin(); it != v.end(); ++it) {
            PathScope scope(ctx_, it.key());
            const Json& value = it.value();
            if (it.key() == "position") {
                ReadOptional(value, t.position);
            } else if (it.key() == "rotation") {
                ReadOptional(value, t.rotation);
            } else if (it.key() == "mirrored") {
                ReadOptional(value, t.mirrored);
            } else if (it.key() == "scale") {
                float s[3] = {1, 1, 1};  // [x, y] keeps a z scale of 1
                if (ReadFloatArray(value, s, 2, 3, ctx_, "[x, y] or [x, y, z]"))
                    t.scale = Vec3{s[0], s[1], s[2]};
            } else {
                ctx_.Error("a transform key: position, rotation, mirrored or scale (unknown key)");
            }
        }
    }

    void ParseComponents(const Json& v, TemplateNode& node) {
        if (!v.is_array()) return ctx_.Error("a list of components");
        for (size_t i = 0; i < v.size(); ++i) {
            PathScope scope(ctx_, std::to_string(i));
            TemplateComponent c;
            // The position in the file, not in the vector: if entry 1 is rejected, entry 2 is
            // stored second but keeps index 2, so errors found while building still name the right
            // place.
            c.index = static_cast<int>(i);
            if (ParseComponent(v[i], c)) node.components.push_back(std::move(c));
        }
    }

    bool ParseComponent(const Json& j, TemplateComponent& c) {
        if (!j.is_object()) return ctx_.Error("a component: an object with \"type\" and its fields"), false;
        auto type = j.find("type");
        if (type == j.end() || !type->is_string())
            return ctx_.Error("a component with \"type\": the name of a registered component type"), false;
        {
            // Errors about the type's value are placed at "type" itself, while a missing type is
            // reported at the component.
            PathScope scope(ctx_, "type");
            const std::string& name = type->get_ref<const std::string&>();
            c.type = TypeRegistry::Find(name);
            if (!c.type)
                return ctx_.Error("a registered component type (\"" + name + "\" is not one)"), false;
            if (c.type->cppType == typeid(Transform))
                return ctx_.Error(
                           "a component other than Transform (every object has one: use \"transform\")"),
                       false;
        }
        // A copy, because the parsed document is gone after loading while the template may stay
        // cached. With "type" and "enabled" taken out, what remains is the component's own fields.
        c.fields = j;
        c.fields.erase("type");
        if (auto enabled = c.fields.find("enabled"); enabled != c.fields.end()) {
            PathScope scope(ctx_, "enabled");
            ReadOptional(*enabled, c.enabled);
            // Erased only after reading, since the iterator refers to the value. It goes even when
            // the value was wrong.
            c.fields.erase(enabled);
        }
        return true;
    }

    void ParseChildren(const Json& v, TemplateNode& node) {
        if (!v.is_array()) return ctx_.Error("a list of child objects");
        for (size_t i = 0; i < v.size(); ++i) {
            PathScope scope(ctx_, std::to_string(i));
            TemplateNode child;
            child.index = static_cast<int>(i);
            if (Parse(v[i], child, false)) node.children.push_back(std::move(child));
        }
    }

    void ParseNested(const Json& v, TemplateNode& node) {
        std::string path;
        if (!FieldCodec<std::string>::Read(v, path, ctx_)) return;
        auto& stack = ParseStack();
        // Must come before TryLoad: a template still being parsed has no cache entry yet, so
        // loading it again would recurse without end. If A uses B and B uses A, the stack is A, B
        // and the message shows "A > B > A".
        if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
            std::string chain;
            for (const std::string& p : stack) chain += p + " > ";
            return ctx_.Error("a template that does not contain itself (" + chain + path + ")");
        }
        std::string error;
        node.nested = Resources::TryLoad<Template>(path, error);
        // TryLoad does not log the failure, so it is reported here, at the place of use. The node
        // stays as a plain object with its other values.
        if (!node.nested) ctx_.Error("an existing template: " + error);
    }

    LoadContext& ctx_;
    const std::string& resourcePath_;
    std::map<std::string, std::string> ids_;  // id -> where it stands
};

// Ties the stack entry to a scope, so the path is removed on every way out of a parse.
struct StackEntry {
    explicit StackEntry(const std::string& path) { ParseStack().push_back(path); }
    ~StackEntry() { ParseStack().pop_back(); }
};

}  // namespace

std::shared_ptr<Template> TemplateParser::ParseTemplate(const Json& json, const std::string& resourcePath,
                                                        const std::string& file, std::string& error) {
    if (!json.is_object()) {
        error = "a template in " + file + ": a JSON object (a scene object with name, components, children)";
        return nullptr;
    }
    StackEntry entry(resourcePath);
    auto t = std::make_shared<Template>(resourcePath, file, "");
    LoadContext ctx(file);
    TemplateNode root;
    // The result can be ignored: the one thing Parse fails on, a value that is not an object, was
    // ruled out above.
    NodeParser(ctx, resourcePath).Parse(json, root, true);
    t->MutableRoots().push_back(std::move(root));
    return t;
}

std::shared_ptr<Template> TemplateParser::ParseScene(const Json& json, const std::string& resourcePath,
                                                     const std::string& file, std::string& error) {
    auto objects = json.is_object() ? json.find("objects") : json.end();
    if (!json.is_object() || objects == json.end() || !objects->is_array()) {
        error = "a scene in " + file + ": a JSON object {\"objects\": [ ...scene objects... ]}";
        return nullptr;
    }
    // The scene's own path counts as in progress, so a node that uses it as a template is reported
    // as a cycle.
    StackEntry entry(resourcePath);
    LoadContext ctx(file);
    // Other keys are reported but do not stop the scene from loading.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "objects") continue;
        PathScope scope(ctx, it.key());
        ctx.Error("a key of a scene: objects (unknown key)");
    }
    auto t = std::make_shared<Template>(resourcePath, file, "objects");
    NodeParser parser(ctx, resourcePath);
    PathScope scope(ctx, "objects");
    for (size_t i = 0; i < objects->size(); ++i) {
        PathScope item(ctx, std::to_string(i));
        TemplateNode node;
        node.index = static_cast<int>(i);
        // Scene objects are not parsed as roots, so an unnamed one is called "Object" and not
        // after the file. Rejected entries are skipped and the rest are kept.
        if (parser.Parse((*objects)[i], node, false)) t->MutableRoots().push_back(std::move(node));
    }
    return t;
}

// Templates load through the resource cache: parsed once per path.
[[maybe_unused]] static const bool templateLoaderRegistered = [] {
    Resources::RegisterLoader<Template>({".json"}, [](const ResourceFile& file, std::string& error) {
        Json json;
        // Spelled as an empty pointer of the full type because both returns of the lambda must
        // deduce the same type; nullptr would not compile.
        if (!Resources::ReadJson(file, json, error)) return std::shared_ptr<Template>();
        return TemplateParser::ParseTemplate(json, file.resourcePath, file.name, error);
    });
    // The value only gives the static something to hold; the registration happens while it is
    // initialised.
    return true;
}();

}  // namespace engine
