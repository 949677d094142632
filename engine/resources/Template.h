#pragma once
// A parsed template: the tree of scene objects a template file describes, with component types already
// looked up and the field values kept as JSON, so instantiating builds objects without parsing again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Template;

struct TemplateTransform {
    std::optional<Vec3> position;
    std::optional<float> rotation;  // degrees about z
    std::optional<bool> mirrored;
    std::optional<Vec3> scale;
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    Json fields;  // the entry without "type" and "enabled"
    std::optional<bool> enabled;
    int index = 0;  // position in the file's "components" list, for messages
};

struct TemplateNode {
    // Unset values keep the object's defaults (or, on a use of another template, that template's values).
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::string id;
    TemplateTransform transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    int index = 0;  // position in the parent's "children" (or the scene's "objects"), for messages
    // {"template": path}: this node is an instance of another template; the values above override its root,
    // its components override (or add to) the root's components and its children are added under the root.
    std::shared_ptr<const Template> nested;
};

class Template {
  public:
    Template(std::string resourcePath, std::string file, std::string rootKey)
        : resourcePath_(std::move(resourcePath)), file_(std::move(file)), rootKey_(std::move(rootKey)) {}

    const std::string& resourcePath() const { return resourcePath_; }
    // Name used in messages ("Level/lv12.json").
    const std::string& file() const { return file_; }
    // Where the roots stand in the file: "" for a template (one root), "objects" for a scene file.
    const std::string& rootKey() const { return rootKey_; }
    const std::vector<TemplateNode>& roots() const { return roots_; }
    std::vector<TemplateNode>& MutableRoots() { return roots_; }

    // Field errors are found while instantiating; they are logged for the first instance only.
    bool fieldErrorsReported() const { return fieldErrorsReported_; }
    void MarkFieldErrorsReported() const { fieldErrorsReported_ = true; }

  private:
    std::string resourcePath_;
    std::string file_;
    std::string rootKey_;
    std::vector<TemplateNode> roots_;
    mutable bool fieldErrorsReported_ = false;
};

}  // namespace engine
