/*
 * The HUD is rebuilt here from the game scene's own JSON to learn where each of its elements lands
 * on a given screen. HudScene cuts the scene down to the canvas and two of its children,
 * KeepLayout strips that tree to the components that lay it out, and Elements builds what is left
 * in a short-lived harness and reads the rectangles back. Finished lists stay in memory under the
 * shape's name, so a second call for the same shape does no layout.
 */
#include "tools/levelcheck/HudCover.h"

#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateParser.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Layout/BannerInset.h"

namespace levelcheck {
namespace {

using engine::Json;

// The HUD's parts by their place under the canvas. The FREE offer and the native-ad card are shown only
// at times; here they are shown always, as a player may meet them on any level.
struct Part {
    const char* name;
    // Path below the canvas; Elements puts "Canvas/" in front of it to find the object.
    const char* path;
};
constexpr Part Parts[] = {
    {"level title", "GamePlay/LevelLabel"},      {"coin bar", "CoinsGroup"},
    {"back button", "GamePlay/BtnBack"},         {"replay button", "GamePlay/BtnReplay"},
    {"skip button", "GamePlay/BtnSkip"},         {"shop button", "GamePlay/BtnShop"},
    {"FREE offer", "GamePlay/UnlockRandomItem"}, {"native-ad card", "GamePlay/NativeAd"},
};
constexpr const char* ShownAlways[] = {"GamePlay", "UnlockRandomItem", "NativeAd"};

// Only what lays the elements out stays: their rectangles, the canvas and its scaler, the banner insets.
void KeepLayout(Json& node) {
    if (node.contains("components")) {
        Json kept = Json::array();
        // Other scripts go with the rest, so none of them can hide or move an element while the
        // harness steps.
        for (const Json& c : node["components"]) {
            const std::string type = c.value("type", "");
            if (type == "RectTransform" || type == "Canvas" || type == "CanvasScaler" ||
                type == "BannerInset")
                kept.push_back(c);
        }
        node["components"] = kept;
    }
    // Matched by object name alone, at any depth; other nodes keep the active state the scene
    // gives them.
    for (const char* name : ShownAlways)
        if (node.value("name", "") == name) node["active"] = true;
    if (node.contains("children"))
        for (Json& child : node["children"]) KeepLayout(child);
}

// The canvas of the game scene with only the HUD under it, or null.
std::unique_ptr<Json> HudScene(std::string& error) {
    engine::ResourceFile file;
    Json scene;
    if (!engine::Resources::Find("Scenes/Game", {".json"}, file, error) ||
        !engine::Resources::ReadJson(file, scene, error))
        return nullptr;
    for (const Json& object : scene.value("objects", Json::array())) {
        if (object.value("name", "") != "Canvas") continue;
        Json canvas = object;
        Json children = Json::array();
        for (const Json& child : canvas.value("children", Json::array())) {
            const std::string name = child.value("name", "");
            // The paths in Parts all start at one of these two, so a part placed under another
            // child of the canvas needs that child let through here as well.
            if (name == "GamePlay" || name == "CoinsGroup") children.push_back(child);
        }
        canvas["children"] = children;
        KeepLayout(canvas);
        auto hud = std::make_unique<Json>(Json::object());
        (*hud)["objects"] = Json::array({canvas});
        return hud;
    }
    error = "a Canvas among the objects of Scenes/Game";
    return nullptr;
}

}  // namespace

std::vector<HudElement> HudCover::Elements(const ScreenShape& shape) {
    static std::map<std::string, std::vector<HudElement>> laidOut;
    // A scene that failed to read is not stored, so the next call tries it again.
    if (auto found = laidOut.find(shape.name); found != laidOut.end()) return found->second;

    std::string error;
    std::unique_ptr<Json> json = HudScene(error);
    std::shared_ptr<engine::Template> t =
        json ? engine::TemplateParser::ParseScene(*json, "Scenes/Game", "Scenes/Game.json", error) : nullptr;
    if (!t) {
        std::fprintf(stderr, "levelcheck: the HUD of Scenes/Game does not read: %s\n", error.c_str());
        return {};
    }
    // Set before the harness steps, so the layout is made for this shape and not for a size left
    // by an earlier call.
    engine::Screen::SetSize(shape.width, shape.height);
    std::vector<HudElement> elements;
    {
        // The harness ends with this block; the elements hold plain names and rectangles, so
        // nothing in the list points into its scene.
        engine::Harness h;
        engine::TemplateBuilder builder(h.scene());
        builder.Build(*t, nullptr);
        builder.Finish();
        h.Step(2);  // the banner insets apply themselves in their first frames
        for (const Part& part : Parts) {
            engine::SceneObject* o = h.scene().Find(std::string("Canvas/") + part.path);
            auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
            // A missing part costs only its own entry: the others are still measured, and the
            // shorter list is the one remembered.
            if (rect == nullptr) {
                std::fprintf(stderr, "levelcheck: the HUD has no %s (Canvas/%s) to check\n", part.name,
                             part.path);
                continue;
            }
            elements.push_back({part.name, rect->ScreenRect()});
        }
    }
    const float banner = game::BannerInset::ReservedPixels(static_cast<float>(shape.width));
    // The banner is no object in the list of parts: it is taken as a strip across the full width,
    // from the bottom edge up to the reserved height.
    elements.push_back({"folded banner", {0, 0, static_cast<float>(shape.width), banner}});
    laidOut[shape.name] = elements;
    return elements;
}

}  // namespace levelcheck
