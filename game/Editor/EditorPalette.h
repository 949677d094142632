#pragma once
// What a player can place in the level editor: every trap, hazard and prop of the shipped levels that stands
// on its own, grouped in the palette's pages. A piece is either an instance of a shipped template or a
// plain block (a ledge, a plank, a wall) drawn and collided the way the shipped levels draw theirs. The
// palette is also the import's allow-list: a level file may name nothing that is not here.
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

enum class PieceForm { Template, Block };

struct PaletteEntry {
    std::string_view kind;   // the editor's name for it ("spikes"), also the placed object's name
    std::string_view label;  // shown on the palette ("SPIKES")
    std::string_view page;   // "HAZARDS", "TRAPS", "PROPS", "LEVEL"
    PieceForm form = PieceForm::Template;
    std::string_view path;        // template path, or the sprite of a block
    std::string_view objectName;  // blocks: the placed object's name, as the shipped levels name theirs
    bool scalable = false;        // handles to scale it (blocks always resize instead)
    engine::Vec2 blockSize;
    engine::Vec2 extent{0.5f, 0.5f};  // templates: the half size the editor frames and takes them by
    // A partner chosen by linking: this component's reference field names the linked piece.
    std::string_view linkComponent;
    std::string_view linkField;

    bool Links() const { return !linkComponent.empty(); }
};

class EditorPalette {
  public:
    static constexpr std::string_view StickmanKind = "stickman";
    static constexpr std::string_view FloorKind = "floor";

    static const std::vector<PaletteEntry>& Entries();
    static const PaletteEntry* Find(std::string_view kind);
    static const PaletteEntry* FindTemplate(std::string_view path);
    static const PaletteEntry* FindBlock(std::string_view objectName);
    // The pages in the order the palette shows them.
    static const std::vector<std::string_view>& Pages();
};

}  // namespace game
