/*
 * Builds a template depth-first into dormant objects, reads each component's fields right after
 * finding or adding it, and parks references until the tree is complete. BuildNode hands nodes
 * that use another template to BuildNested, which builds the inner root and then lays the outer
 * values over it. Ids go into one table per template instance, with scope_ naming the current one.
 * While ReadComponent runs, codecs call the two Defer methods, whose entries remember scope, place
 * and owner. Build comes first, then Finish or FinishDormant; the templates must live until then,
 * as used_ holds plain pointers.
 */
#include "engine/resources/TemplateBuilder.h"

#include <cassert>
#include <charconv>

namespace engine {

TemplateBuilder::TemplateBuilder(Scene& scene, std::vector<Ref<SceneObject>> outside)
    : scene_(scene), outside_(std::move(outside)) {
    // Scope 0 takes the ids of whatever Build adds directly, so several templates built into one
    // instance can refer to each other's objects.
    scopes_.emplace_back();
}

void TemplateBuilder::EnterTemplate(const Template& t) {
    SetFile(t.file());
    // The flag is set only in FinishDormant, so two uses of a template within one build both log,
    // and later builds are muted.
    SetMuted(t.fieldErrorsReported());
    used_.push_back(&t);
}

void TemplateBuilder::Build(const Template& t, Transform* parent) {
    EnterTemplate(t);
    // A template file is itself the root object, so its paths start at "components[2]", without a
    // list key or index before it.
    if (t.rootKey().empty()) {
        for (const TemplateNode& root : t.roots()) roots_.push_back(BuildNode(root, parent));
        return;
    }
    PathScope key(*this, t.rootKey());
    for (const TemplateNode& root : t.roots()) {
        PathScope item(*this, std::to_string(root.index));
        roots_.push_back(BuildNode(root, parent));
    }
}

SceneObject* TemplateBuilder::BuildNode(const TemplateNode& node, Transform* parent) {
    if (node.nested) return BuildNested(node, parent);
    SceneObject* object = scene_.CreateObject(node.name.value_or("Object"), parent, /*dormant=*/true);
    ApplyValues(node, object);
    BuildComponents(node, object, false);
    BuildChildren(node, object);
    return object;
}

SceneObject* TemplateBuilder::BuildNested(const TemplateNode& use, Transform* parent) {
    const Template& inner = *use.nested;
    assert(!inner.roots().empty());
    // The inner template is an instance of its own: its ids, its file, its JSON paths.
    size_t outerScope = scope_;
    std::string outerFile = file();
    bool outerMuted = muted();
    std::vector<std::string> outerPath = TakePath();
    scopes_.emplace_back();
    // Kept as an index because deeper nesting grows scopes_ and may move its elements. The table
    // stays after this call returns, since parked references look ids up in it at the end.
    scope_ = scopes_.size() - 1;
    EnterTemplate(inner);
    SceneObject* root = BuildNode(inner.roots().front(), parent);
    // The outer state must be back before the use's own values are applied: their errors, ids and
    // references belong to the outer file.
    scope_ = outerScope;
    SetFile(std::move(outerFile));
    SetMuted(outerMuted);
    RestorePath(std::move(outerPath));

    ApplyValues(use, root);
    BuildComponents(use, root, true);
    BuildChildren(use, root);
    return root;
}

void TemplateBuilder::ApplyValues(const TemplateNode& node, SceneObject* object) {
    // A plain node got its name when it was created; only a use has to rename the root it was
    // handed.
    if (node.name && node.nested) object->SetName(*node.name);
    if (node.tag) object->SetTag(*node.tag);
    if (node.layer) object->SetLayer(*node.layer);
    if (node.active) object->SetActive(*node.active);
    Transform* t = object->transform();
    const TemplateTransform& values = node.transform;
    if (values.position) t->SetLocalPosition(*values.position);
    if (values.rotation) t->SetLocalRotation(*values.rotation);
    if (values.mirrored) t->SetLocalMirrored(*values.mirrored);
    if (values.scale) t->SetLocalScale(*values.scale);
    if (!node.id.empty()) AddId(node.id, object);
}

void TemplateBuilder::AddId(const std::string& id, SceneObject* object) {
    // For a use this runs in the outer scope, so one object can stand in two tables: under the
    // inner root's id in the inner one and under the use's id here. If an id repeats within a
    // scope, the last object wins.
    scopes_[scope_][id] = object;
    object->SetTemplateId(id);
}

void TemplateBuilder::BuildComponents(const TemplateNode& node, SceneObject* object, bool overrideExisting) {
    if (node.components.empty()) return;
    PathScope key(*this, "components");
    // With two components of one type on the root, the first entry of that type takes the first
    // and the second entry the second. A third adds a component, which is then listed here too, so
    // a fourth adds another instead of overriding it.
    std::vector<const Component*> overridden;
    for (const TemplateComponent& entry : node.components) {
        PathScope item(*this, std::to_string(entry.index));
        Component* target = nullptr;
        if (overrideExisting) {
            // On a use of another template, an entry overrides the first component of its type on the root
            // that no earlier entry took; one without a match adds a component.
            for (const auto& c : object->components()) {
                if (c->type() != entry.type || std::count(overridden.begin(), overridden.end(), c.get()))
                    continue;
                target = c.get();
                break;
            }
        }
        if (target) {
            overridden.push_back(target);
            // References the inner template deferred into the fields read again would land in storage the
            // new values replace.
            for (Deferred& d : deferred_)
                if (d.owner == target && entry.fields.contains(d.field)) d.cancelled = true;
        } else {
            target = TypeRegistry::AddTo(*object, *entry.type, /*wake=*/false);
            if (overrideExisting) overridden.push_back(target);
        }
        ReadComponent(target, entry);
    }
}

void TemplateBuilder::ReadComponent(Component* component, const TemplateComponent& entry) {
    // Fields are bound to the registered class: the most derived object is one.
    void* self = dynamic_cast<void*>(component);
    // Marks whose fields are being read and how deep the path is at that point, so that the Defer
    // methods can tell which field a reference came from.
    reading_ = component;
    fieldDepth_ = depth();
    entry.type->ReadObject(self, entry.fields, *this);
    reading_ = nullptr;
    // Without "enabled" the component keeps its state, which on an override is what the inner
    // template left.
    if (entry.enabled) component->SetEnabled(*entry.enabled);
}

void TemplateBuilder::BuildChildren(const TemplateNode& node, SceneObject* object) {
    if (node.children.empty()) return;
    PathScope key(*this, "children");
    for (const TemplateNode& child : node.children) {
        PathScope item(*this, std::to_string(child.index));
        BuildNode(child, object->transform());
    }
}

void TemplateBuilder::DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) {
    Deferred d;
    d.text = text;
    d.assign = std::move(assign);
    d.scope = scope_;
    d.where = Here();
    d.owner = reading_;
    // Keeps the top-level field only. With the path "components", "2", "targets", "1" and a
    // fieldDepth_ of 2, this is "targets", the key BuildComponents looks for in an overriding
    // entry to cancel the reference.
    if (reading_ && depth() > fieldDepth_) d.field = Segment(fieldDepth_);
    deferred_.push_back(std::move(d));
}

void TemplateBuilder::DeferToInstance(std::function<void(const std::vector<SceneObject*>& roots)> resolve) {
    Deferred d;
    d.resolve = std::move(resolve);
    d.scope = scope_;
    d.where = Here();
    d.owner = reading_;
    if (reading_ && depth() > fieldDepth_) d.field = Segment(fieldDepth_);
    deferred_.push_back(std::move(d));
}

SceneObject* TemplateBuilder::Lookup(const std::string& text, size_t scope) {
    assert(!text.empty() && text[0] == '#');
    size_t colon = text.find(':');
    // For "#play:Button" the colon is at 5, so four characters from position 1 give "play". The
    // type part plays no role in the lookup.
    std::string id = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    // With outside objects given, "#~0" means outside_[0]. Text that is not wholly a number, or an
    // index past the end, falls through to the ordinary id lookup.
    if (!outside_.empty() && id.size() > 1 && id[0] == '~') {
        size_t index = 0;
        auto [end, ec] = std::from_chars(id.data() + 1, id.data() + id.size(), index);
        if (ec == std::errc() && end == id.data() + id.size() && index < outside_.size()) {
            if (SceneObject* o = outside_[index].get()) return o;
            Error("an object outside the copy that still exists (\"#" + id + "\" was destroyed)");
            return nullptr;
        }
    }
    // "#id/Child/Grandchild": an object below the one with the id, by path (a part of a nested template).
    std::string path;
    if (size_t slash = id.find('/'); slash != std::string::npos) {
        // Split at the first slash: "menu/Panel/Play" gives the id "menu" and the path
        // "Panel/Play". The path is copied before the id is cut short.
        path = id.substr(slash + 1);
        id.resize(slash);
    }
    // The scope is the one current at deferral, so a nested template's references never see ids of
    // the template that uses it.
    auto& ids = scopes_[scope];
    auto it = ids.find(id);
    if (it == ids.end()) {
        Error("an object with id \"#" + id + "\" in this template (no such id)");
        return nullptr;
    }
    if (path.empty()) return it->second;
    if (Transform* below = it->second->transform()->Find(path)) return below->gameObject();
    Error("an object at \"" + path + "\" below \"#" + id + "\" (no such path)");
    return nullptr;
}

void TemplateBuilder::Finish() {
    FinishDormant();
    for (SceneObject* root : roots_) scene_.Awaken(root);
}

void TemplateBuilder::FinishDormant() {
    // Index loop over moved-out entries: a resolve step may not add more, but must not be disturbed if it
    // does.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        Deferred d = std::move(deferred_[i]);
        if (d.cancelled) continue;
        SetOverride(&d.where);
        // An instance step gets the roots of the whole build, even when it was deferred inside a
        // nested template. A failed lookup still calls assign, with null.
        if (d.resolve)
            d.resolve(roots_);
        else
            d.assign(Lookup(d.text, d.scope));
        // The override points into d, which dies at the end of this pass, so it has to be cleared
        // here.
        SetOverride(nullptr);
    }
    deferred_.clear();
    for (const Template* t : used_) t->MarkFieldErrorsReported();
}

}  // namespace engine
