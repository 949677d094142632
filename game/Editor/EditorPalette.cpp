/*
 * Builds the table of placeable pieces once and answers lookups in it. Piece, Block and Linked are
 * small builders that MakeEntries combines into rows, and Entries holds the result for the whole
 * run. The Find functions search that table from the front and return a pointer into it, or null
 * when nothing matches. Texts are views of string literals, so entries can be copied freely
 * without owning anything.
 */
#include "game/Editor/EditorPalette.h"

#include <algorithm>

namespace game {

namespace {

// Leaves form at its default, Template, and the link fields empty; Block and Linked start from
// such an entry and change what differs. The extent is a half size, so {1.0f, 0.3f} frames a piece
// 2 wide and 0.6 high at scale 1.
PaletteEntry Piece(std::string_view kind, std::string_view label, std::string_view page,
                   std::string_view path, bool scalable = false, engine::Vec2 extent = {0.5f, 0.5f}) {
    PaletteEntry e;
    e.extent = extent;
    e.kind = kind;
    e.label = label;
    e.page = page;
    e.path = path;
    e.scalable = scalable;
    return e;
}

// Here path holds a sprite, not a template, and size is the full size, not a half. The extent
// stays at its default, since a block is framed by its own size.
PaletteEntry Block(std::string_view kind, std::string_view name, std::string_view label,
                   std::string_view sprite, engine::Vec2 size) {
    PaletteEntry e = Piece(kind, label, "PROPS", sprite);
    e.form = PieceForm::Block;
    e.objectName = name;
    e.blockSize = size;
    return e;
}

// Takes the entry by value and returns it changed, so it can wrap a Piece call inside the list. A
// component name that is not empty is what makes Links() true.
PaletteEntry Linked(PaletteEntry e, std::string_view component, std::string_view field) {
    e.linkComponent = component;
    e.linkField = field;
    return e;
}

// The kind, a block's object name and a template's path are lookup keys. The first match wins, so
// a repeated key would hide the later entry. The views need text that outlives the table, which
// literals do; a temporary string here would leave them dangling.
std::vector<PaletteEntry> MakeEntries() {
    std::vector<PaletteEntry> all = {
        Piece("spikes", "SPIKES", "HAZARDS", "Prefabs/Hazards/Spikes", true, {1.0f, 0.3f}),
        Piece("saw", "SAW", "HAZARDS", "Prefabs/Hazards/Saw", true, {0.6f, 0.6f}),
        Piece("fire", "FIRE", "HAZARDS", "Prefabs/Hazards/Fire", true, {0.95f, 0.6f}),
        Piece("spikeball", "SPIKE BALL", "HAZARDS", "Prefabs/Hazards/SpikeBall", true, {0.4f, 0.4f}),
        Piece("grinder", "GRINDER", "HAZARDS", "Prefabs/Hazards/Grinder", false, {0.8f, 0.5f}),
        Piece("spinningblade", "BLADE", "HAZARDS", "Prefabs/Traps/SpinningBlade", false, {0.7f, 0.7f}),
        Piece("glidingblade", "FLYING BLADE", "HAZARDS", "Prefabs/Traps/GlidingBlade", false, {0.5f, 0.5f}),
        Piece("sawshuttle", "SAW RAIL", "HAZARDS", "Prefabs/Traps/SawShuttle", false, {1.4f, 0.45f}),
        Piece("bomb", "BOMB", "TRAPS", "Prefabs/Traps/Bomb", false, {0.56f, 0.56f}),
        Piece("bombdropper", "DROPPER", "TRAPS", "Prefabs/Traps/BombDropper", false, {0.5f, 0.5f}),
        Piece("fallingbomb", "FALLING BOMB", "TRAPS", "Prefabs/Traps/FallingBomb", false, {0.56f, 0.56f}),
        Piece("mine", "MINE", "TRAPS", "Prefabs/Traps/Mine", false, {0.7f, 0.2f}),
        Piece("burncrate", "BURNING CRATE", "TRAPS", "Prefabs/Traps/BurnCrate", false, {0.5f, 0.5f}),
        Piece("carlauncher", "CAR", "TRAPS", "Prefabs/Traps/CarLauncher", false, {0.8f, 0.45f}),
        Piece("bow", "BOW", "TRAPS", "Prefabs/Traps/Bow", false, {0.5f, 0.5f}),
        Piece("portal", "PORTAL", "TRAPS", "Prefabs/Traps/ShrinkPortal", true, {0.95f, 0.95f}),
        Piece("shark", "SHARK", "TRAPS", "Prefabs/Traps/Shark", false, {0.8f, 0.4f}),
        Piece("toilet", "TOILET", "TRAPS", "Prefabs/Traps/Toilet", false, {0.5f, 0.6f}),
        Linked(Piece("switchplate", "SWITCH", "TRAPS", "Prefabs/Traps/SwitchPlate", false, {0.55f, 0.3f}),
               "TrapSwichPos", "SwichPos"),
        Linked(Piece("rope", "ROPE", "TRAPS", "Prefabs/Traps/Rope", false, {0.25f, 0.4f}), "RopeCreator",
               "PointB"),
        Piece("crate", "CRATE", "PROPS", "Prefabs/Crate", true, {0.4f, 0.4f}),
        Piece("glass", "GLASS", "PROPS", "Prefabs/Traps/GlassWindow", false, {1.5f, 0.15f}),
        Piece("tree", "TREE", "PROPS", "Prefabs/Traps/Tree", true, {0.8f, 1.5f}),
        Block("ledge", "Ledge", "LEDGE", "Sprites/Level/Ledge", {1.8f, 0.36f}),
        Block("wall", "Wall", "WALL", "Sprites/Level/Ledge", {0.36f, 2.4f}),
        Block("plank", "Plank", "PLANK", "Sprites/Level/Plank", {1.2f, 0.25f}),
        Piece(EditorPalette::StickmanKind, "STICKMAN", "LEVEL", "Prefabs/Ragdoll", false, {0.4f, 1.2f}),
        Block(EditorPalette::FloorKind, "Floor", "FLOOR", "Sprites/Level/Floor", {8, 6}),
    };
    // Block puts its entries under PROPS, and this moves the last one, the floor, to LEVEL. The
    // floor must therefore stay last in the list: an entry added after it would be moved in its
    // place.
    all[all.size() - 1].page = "LEVEL";
    return all;
}

}  // namespace

// Built on the first call and never changed afterwards, so the pointers the Find functions return
// stay valid until the program ends.
const std::vector<PaletteEntry>& EditorPalette::Entries() {
    static const std::vector<PaletteEntry> entries = MakeEntries();
    return entries;
}

const PaletteEntry* EditorPalette::Find(std::string_view kind) {
    const auto& all = Entries();
    auto it = std::find_if(all.begin(), all.end(), [&](const PaletteEntry& e) { return e.kind == kind; });
    return it == all.end() ? nullptr : &*it;
}

// Blocks are told apart by object name because a sprite is not enough: the ledge and the wall
// share "Sprites/Level/Ledge" and differ only in name and size.
const PaletteEntry* EditorPalette::FindBlock(std::string_view objectName) {
    const auto& all = Entries();
    auto it = std::find_if(all.begin(), all.end(), [&](const PaletteEntry& e) {
        return e.form == PieceForm::Block && e.objectName == objectName;
    });
    return it == all.end() ? nullptr : &*it;
}

// The form is tested too, since a block keeps its sprite in the same field; without the test
// "Sprites/Level/Plank" would pass as a template.
const PaletteEntry* EditorPalette::FindTemplate(std::string_view path) {
    const auto& all = Entries();
    auto it = std::find_if(all.begin(), all.end(), [&](const PaletteEntry& e) {
        return e.form == PieceForm::Template && e.path == path;
    });
    return it == all.end() ? nullptr : &*it;
}

// These must be spelled exactly as the page texts in the entries, which are plain strings with
// nothing else tying the two together.
const std::vector<std::string_view>& EditorPalette::Pages() {
    static const std::vector<std::string_view> pages = {"HAZARDS", "TRAPS", "PROPS", "LEVEL"};
    return pages;
}

}  // namespace game
