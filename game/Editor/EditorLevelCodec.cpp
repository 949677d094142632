/*
 * Turns an editor level into the JSON text of the level template format and back, with the palette
 * as the table both directions share. ToTemplate writes a backdrop, a node for each piece the
 * palette knows, and the drag node. FromTemplate checks the raw text, parses it, then lets a
 * Reader fill a fresh level, which stops at the first thing it does not accept; the caller's level
 * is replaced only once the whole file has passed. Parts the writer can rebuild by itself, such as
 * the drag node and the grass strip, are not taken from the file.
 */
#include "game/Editor/EditorLevelCodec.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/OutsideJson.h"
#include "game/Editor/EditorPalette.h"

namespace game {

namespace {

using Out = nlohmann::ordered_json;
using In = nlohmann::json;

constexpr const char* DayBackdrop = "Prefabs/Backdrop";
constexpr const char* ThemeBackdrops = "Prefabs/Backdrops/";
constexpr const char* DragTemplate = "Prefabs/Drag";
constexpr const char* StickmanId = "ragdoll";

// Stays in double so the text gets the short decimal: 0.1f is written as 0.1, not with the long
// tail of the float's exact value.
double Rounded(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

Out Point(engine::Vec2 v) {
    return Out::array({Rounded(v.x), Rounded(v.y)});
}

// The stickman's id is fixed because the drag node refers to it as "#ragdoll:balance"; other ids
// come from the uid, so they differ within a level.
std::string PieceId(const EditorPiece& p) {
    return p.kind == EditorPalette::StickmanKind ? StickmanId : "p" + std::to_string(p.uid);
}

// Rotation and scale are left out at their defaults, which Transform then leaves standing when it
// reads the piece. Scale is written with a third value of 1, the reason Transform lets Pair accept
// three numbers there.
Out Placement(const EditorPiece& p, bool scaled) {
    Out t = {{"position", Point(p.position)}};
    if (p.rotation != 0) t["rotation"] = Rounded(p.rotation);
    if (scaled && p.scale != engine::Vec2{1, 1})
        t["scale"] = Out::array({Rounded(p.scale.x), Rounded(p.scale.y), 1});
    return t;
}

Out BlockNode(const EditorPiece& p, const PaletteEntry& entry) {
    const bool floor = p.kind == EditorPalette::FloorKind;
    // The floor's -10 leaves -9 for its grass strip, and both stay below the -5 of the other
    // blocks.
    const int order = floor ? -10 : -5;
    Out node = {{"name", entry.objectName}, {"id", PieceId(p)}, {"transform", Placement(p, false)}};
    Out components = Out::array();
    // Only a plank gets a body; the other blocks are written with a collider and a sprite alone.
    if (p.kind == "plank") components.push_back({{"type", "RigidBody2D"}, {"mass", 1}});
    components.push_back({{"type", "BoxCollider2D"}, {"size", Point(p.size)}, {"friction", 0.8}});
    components.push_back({{"type", "SpriteRenderer"},
                          {"sprite", entry.path},
                          {"size", Point(p.size)},
                          {"sortingOrder", order}});
    node["components"] = components;
    // The strip's place follows from the floor's height: on a floor 1 high it is centred at 0.44,
    // and being 0.22 high it reaches 0.55, so it stands 0.05 above the top edge at 0.5.
    if (floor) {
        // The grass strip along the top, as every shipped floor has.
        node["children"] =
            Out::array({{{"name", "Grass"},
                         {"transform", {{"position", Out::array({0, Rounded(p.size.y / 2 - 0.06f)})}}},
                         {"components", Out::array({{{"type", "SpriteRenderer"},
                                                     {"sprite", "Sprites/Level/Grass"},
                                                     {"size", Out::array({Rounded(p.size.x + 0.1f), 0.22})},
                                                     {"sortingOrder", -9}}})}}});
    }
    return node;
}

Out TemplateNode(const EditorPiece& p, const PaletteEntry& entry, const EditorLevel& level) {
    Out node = {{"template", entry.path}, {"id", PieceId(p)}, {"transform", Placement(p, entry.scalable)}};
    // A link whose partner is not in the level is dropped here, so the piece reads back as
    // unlinked instead of naming an id that no node has.
    if (entry.Links() && p.link != 0)
        if (const EditorPiece* partner = level.Find(p.link))
            node["components"] = Out::array(
                {{{"type", entry.linkComponent}, {std::string(entry.linkField), "#" + PieceId(*partner)}}});
    return node;
}

bool IsGrass(const In& children) {
    return children.is_array() && children.size() == 1 && children[0].is_object() &&
           children[0].value("name", "") == "Grass";
}

// Reading: every failure names where in the file it is.
struct Reader {
    // Holds the first failure, since every check returns as soon as one before it fails. Its text
    // is complete only after Read has returned false.
    std::string error;

    bool Fail(const std::string& where, const std::string& expected) {
        error = where + ": expected " + expected;
        return false;
    }

    // Compares in double before narrowing to float, so a huge number is refused rather than
    // overflowing. The limit holds for both signs and is itself allowed; on failure `out` is not
    // touched.
    bool Number(const In& j, const std::string& where, float limit, float& out) {
        if (!j.is_number()) return Fail(where, "a number");
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > limit)
            return Fail(where,
                        "a number between " + std::to_string(-limit) + " and " + std::to_string(limit));
        out = static_cast<float>(v);
        return true;
    }

    // With `third` set, a third element may follow, but its value is not looked at. If y fails, x
    // has already been written, which does no harm because the level being read is then given up.
    bool Pair(const In& j, const std::string& where, float limitX, float limitY, engine::Vec2& out,
              bool third = false) {
        if (!j.is_array() || j.size() < 2 || j.size() > (third ? 3u : 2u)) return Fail(where, "[x, y]");
        return Number(j[0], where + "[0]", limitX, out.x) && Number(j[1], where + "[1]", limitY, out.y);
    }

    // Refuses an unknown key by name instead of passing over it. The node must already be known to
    // be an object, because key() works only on an object's iterator.
    bool Keys(const In& node, const std::string& where, std::initializer_list<const char*> allowed) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool known = false;
            for (const char* key : allowed) known = known || it.key() == key;
            if (!known) return Fail(where + "." + it.key(), "no such key in an editor level");
        }
        return true;
    }

    // Position is required; a missing rotation or scale leaves the piece's defaults of 0 and {1,
    // 1}. The piece must therefore come in fresh.
    bool Transform(const In& node, const std::string& where, EditorPiece& p, bool scalable) {
        const std::string at = where + ".transform";
        if (!node.contains("transform") || !node["transform"].is_object()) return Fail(at, "an object");
        const In& t = node["transform"];
        if (!Keys(t, at, {"position", "rotation", "scale"})) return false;
        if (!t.contains("position")) return Fail(at + ".position", "[x, y]");
        if (!Pair(t["position"], at + ".position", EditorLimits::MaxX, EditorLimits::MaxY, p.position))
            return false;
        // Accepts up to ten turns either way, more than Rotate would ever store, and keeps the
        // value as given.
        if (t.contains("rotation") && !Number(t["rotation"], at + ".rotation", 3600, p.rotation))
            return false;
        if (t.contains("scale")) {
            if (!scalable) return Fail(at + ".scale", "no scale on a piece that does not scale");
            if (!Pair(t["scale"], at + ".scale", EditorLimits::MaxScale, EditorLimits::MaxScale, p.scale,
                      true))
                return false;
            // Pair bounds only how large a scale may be, so the lower limit is tested here, on the
            // magnitude, to let mirrored pieces through.
            if (std::fabs(p.scale.x) < EditorLimits::MinScale ||
                std::fabs(p.scale.y) < EditorLimits::MinScale)
                return Fail(at + ".scale", "a scale of at least " + std::to_string(EditorLimits::MinScale));
        }
        return true;
    }

    // The size a block's collider names; the sprite must name the palette's own.
    bool Block(const In& node, const std::string& where, const PaletteEntry& entry, EditorPiece& p) {
        if (!node.contains("components") || !node["components"].is_array())
            return Fail(where + ".components", "the block's components");
        // The size comes only from the collider, so the block has to show one; the size in a
        // sprite component is not read.
        bool sized = false;
        const In& components = node["components"];
        for (std::size_t i = 0; i < components.size(); ++i) {
            const std::string at = where + ".components[" + std::to_string(i) + "]";
            const In& c = components[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Fail(at, "a component");
            const std::string type = c["type"].get<std::string>();
            if (type == "BoxCollider2D") {
                if (!c.contains("size")) return Fail(at + ".size", "[width, height]");
                if (!Pair(c["size"], at + ".size", EditorLimits::MaxBlock, EditorLimits::MaxBlock, p.size))
                    return false;
                // Pair compares magnitudes and would let a negative width pass; this lower bound
                // turns it away.
                if (p.size.x < EditorLimits::MinBlock || p.size.y < EditorLimits::MinBlock)
                    return Fail(at + ".size", "a size of at least " + std::to_string(EditorLimits::MinBlock));
                sized = true;
            } else if (type == "SpriteRenderer") {
                // A sprite that is not a string compares unequal as well, so it ends in the same
                // failure.
                if (!c.contains("sprite") || c["sprite"] != std::string(entry.path))
                    return Fail(at + ".sprite", "\"" + std::string(entry.path) + "\"");
            } else if (type != "RigidBody2D") {
                return Fail(at + ".type", "a block's collider, sprite or body");
            }
        }
        if (!sized) return Fail(where + ".components", "a BoxCollider2D giving the block's size");
        return true;
    }

    // A link is the one override a placed template may carry: its partner's id in the palette's field.
    bool Link(const In& node, const std::string& where, const PaletteEntry& entry, std::string& partnerId) {
        // Without components `partnerId` stays empty, which Read takes to mean no link.
        if (!node.contains("components")) return true;
        const std::string at = where + ".components";
        const In& components = node["components"];
        // A piece that takes no partner may not have the key at all: even an empty array is
        // refused.
        if (!entry.Links() || !components.is_array() || components.size() != 1)
            return Fail(at, entry.Links() ? "one link to a partner" : "no components on this piece");
        const In& c = components[0];
        const std::string field(entry.linkField);
        if (!c.is_object() || c.size() != 2 || c.value("type", "") != std::string(entry.linkComponent) ||
            !c.contains(field) || !c[field].is_string())
            return Fail(at + "[0]", "{\"type\": \"" + std::string(entry.linkComponent) + "\", \"" + field +
                                        "\": \"#partner\"}");
        const std::string ref = c[field].get<std::string>();
        // Asks for at least one character after the '#', so a link that is present never yields
        // the empty id that stands for none.
        if (ref.size() < 2 || ref[0] != '#') return Fail(at + "[0]." + field, "a reference \"#id\"");
        partnerId = ref.substr(1);
        return true;
    }

    // Works in two passes, because a link may name a piece further down the file. The first adds
    // the pieces in file order and notes their ids and wanted partners; the second turns those ids
    // into uids. Uids are given out afresh: pieces with the ids "p3" and "p8", alone in a file and
    // in that order, become 1 and 2.
    bool Read(const In& root, EditorLevel& level) {
        if (!root.is_object()) return Fail("$", "a level object");
        // The root's components are allowed but not read, as ToTemplate writes the same ones for
        // every level.
        if (!Keys(root, "$", {"name", "components", "children"})) return false;
        if (root.contains("name")) {
            if (!root["name"].is_string()) return Fail("$.name", "a string");
            level.name = EditorLevelCodec::CleanName(root["name"].get<std::string>());
        }
        if (!root.contains("children") || !root["children"].is_array()) return Fail("$.children", "an array");
        const In& children = root["children"];
        // The two extra children are the backdrop and the drag node. This bounds the loop early;
        // the exact count of pieces is checked again before each Add, since a file without those
        // two nodes could otherwise hold two pieces too many.
        if (static_cast<int>(children.size()) > EditorLimits::MaxPieces + 2)
            return Fail("$.children", "at most " + std::to_string(EditorLimits::MaxPieces) + " pieces");
        std::map<std::string, int> uidById;
        std::map<int, std::string> partnerByUid;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::string where = "$.children[" + std::to_string(i) + "]";
            const In& node = children[i];
            if (!node.is_object()) return Fail(where, "an object");
            if (!Keys(node, where, {"template", "name", "id", "transform", "components", "children"}))
                return false;
            if (node.contains("id") && !node["id"].is_string()) return Fail(where + ".id", "a string");
            EditorPiece piece;
            const PaletteEntry* entry = nullptr;
            std::string partner;
            if (node.contains("template")) {
                if (!node["template"].is_string()) return Fail(where + ".template", "a string");
                const std::string path = node["template"].get<std::string>();
                if (path == DragTemplate) continue;  // rebuilt on every write
                // rfind from position 0 is a test for the prefix. "Prefabs/Backdrops/Snow" then
                // leaves "Snow", which must be one of the editor's themes.
                if (path == DayBackdrop || path.rfind(ThemeBackdrops, 0) == 0) {
                    const std::string theme = path == DayBackdrop
                                                  ? EditorLevel::DefaultTheme
                                                  : path.substr(std::string(ThemeBackdrops).size());
                    bool known = false;
                    for (const std::string& t : EditorThemes()) known = known || t == theme;
                    if (!known) return Fail(where + ".template", "a backdrop theme of the editor");
                    // A backdrop is not a piece: it sets the theme and takes no uid. If several
                    // are given the last one counts, and with none the level keeps the default
                    // theme.
                    level.theme = theme;
                    continue;
                }
                entry = EditorPalette::FindTemplate(path);
                if (!entry)
                    return Fail(where + ".template", "a piece of the editor's palette, not \"" + path + "\"");
                if (!Link(node, where, *entry, partner)) return false;
            } else {
                if (!node.contains("name") || !node["name"].is_string())
                    return Fail(where + ".name", "a block's kind");
                entry = EditorPalette::FindBlock(node["name"].get<std::string>());
                if (!entry)
                    return Fail(where + ".name", "a block of the palette (Floor, Ledge, Wall, Plank)");
                if (!Block(node, where, *entry, piece)) return false;
            }
            // The floor's grass strip is rebuilt on every write, so what a file says of it is not read.
            if (node.contains("children") &&
                !(entry->kind == EditorPalette::FloorKind && IsGrass(node["children"])))
                return Fail(where + ".children", "no children on an editor piece");
            // Takes the palette's own kind, so later lookups do not depend on how the file named
            // the piece.
            piece.kind = std::string(entry->kind);
            if (!Transform(node, where, piece, entry->scalable)) return false;
            // Has to run before Add, as it looks for a stickman among the pieces already in the
            // level.
            if (piece.kind == EditorPalette::StickmanKind && level.Stickman())
                return Fail(where, "one stickman in a level");
            if (static_cast<int>(level.pieces.size()) >= EditorLimits::MaxPieces)
                return Fail(where, "at most " + std::to_string(EditorLimits::MaxPieces) + " pieces");
            const int uid = level.Add(piece);
            // A piece without an id is still accepted, but no link can point to it.
            if (node.contains("id")) uidById[node["id"].get<std::string>()] = uid;
            if (!partner.empty()) partnerByUid[uid] = partner;
        }
        // The drag node written on saving refers to the stickman, and Remove refuses to delete it,
        // so a level without one is not let in.
        if (!level.Stickman()) return Fail("$.children", "the stickman (\"Prefabs/Ragdoll\")");
        for (const auto& [uid, id] : partnerByUid) {
            auto it = uidById.find(id);
            // A piece linked to itself is refused here just as in EditorActions::Link.
            if (it == uidById.end() || it->second == uid)
                return Fail("$.children", "a linked partner with the id \"" + id + "\"");
            // Find cannot return null: the uid came from Add above and no piece has been removed
            // since.
            level.Find(uid)->link = it->second;
        }
        return true;
    }
};

}  // namespace

// Writes the backdrop first, then the pieces in the order they were added, then the drag node. The
// ordered JSON type keeps keys in the order written, so equal levels give equal text.
std::string EditorLevelCodec::ToTemplate(const EditorLevel& level) {
    Out children = Out::array();
    children.push_back(
        {{"template", level.theme == EditorLevel::DefaultTheme ? std::string(DayBackdrop)
                                                               : std::string(ThemeBackdrops) + level.theme},
         {"transform", {{"position", Out::array({0, 0})}}}});
    for (const EditorPiece& p : level.pieces) {
        const PaletteEntry* entry = EditorPalette::Find(p.kind);
        // A piece whose kind the palette does not know is left out of the text.
        if (!entry) continue;
        children.push_back(entry->form == PieceForm::Block ? BlockNode(p, *entry)
                                                           : TemplateNode(p, *entry, level));
    }
    children.push_back({{"template", DragTemplate},
                        {"id", "drag"},
                        {"transform", {{"position", Out::array({0, 0})}}},
                        {"components", Out::array({{{"type", "drag"}, {"Balance", "#ragdoll:balance"}}})}});
    Out root = {{"name", level.name},
                {"components", Out::array({{{"type", "LevelContent"}, {"dragging", "#drag"}}})},
                {"children", children}};
    // Indents by one space. dump throws on text that is not valid UTF-8, so the name must be; one
    // that went through CleanName is plain ASCII.
    return root.dump(1);
}

// The checks on size and nesting come before the parse, so no tree is built from text that is too
// long or too deep.
bool EditorLevelCodec::FromTemplate(const std::string& text, EditorLevel& out, std::string& error) {
    if (!EditorLevelCodec::CheckOutsideText(text, error)) return false;
    In root;
    if (!engine::OutsideJson::Parse(text, root, error)) return false;
    Reader reader;
    // Reading goes into a local level, because a failure halfway would otherwise leave `out` with
    // some of the pieces and unresolved links.
    EditorLevel level;
    level.theme = EditorLevel::DefaultTheme;
    if (!reader.Read(root, level)) {
        error = reader.error;
        return false;
    }
    out = std::move(level);
    return true;
}

// Size goes first, so the scan for nesting runs over a bounded text. Passing clears whatever
// `error` held before.
bool EditorLevelCodec::CheckOutsideText(const std::string& text, std::string& error) {
    if (text.size() > EditorLimits::MaxBytes) {
        error = "a level file of at most " + std::to_string(EditorLimits::MaxBytes / 1024) + " KiB";
        return false;
    }
    error = engine::OutsideJson::ShapeProblem(text, EditorLimits::MaxDepth);
    return error.empty();
}

// Goes byte by byte and keeps printable ASCII, so every byte of an accented letter is dropped:
// "Café" becomes "Caf". Spaces at the ends are trimmed only after the length cap, so leading ones
// use up part of it.
std::string EditorLevelCodec::CleanName(const std::string& name) {
    std::string clean;
    for (unsigned char c : name)
        if (c >= 0x20 && c < 0x7f && clean.size() < EditorLimits::MaxNameLength)
            clean += static_cast<char>(c);
    const auto first = clean.find_first_not_of(' ');
    // A name with nothing left but spaces comes back empty; the substr below needs a first
    // character to start from.
    if (first == std::string::npos) return {};
    return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

}  // namespace game
