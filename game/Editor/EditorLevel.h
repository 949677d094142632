#pragma once
// A level as the editor holds it while the player edits: pieces of the palette where the player put them,
// the backdrop theme and a name. It is turned into the shipped level template format to play, save and
// share (EditorLevelCodec), so what is played is exactly what is saved.
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

struct EditorPiece {
    int uid = 0;       // stable while editing; names the piece's object id in the template ("p7")
    std::string kind;  // a palette kind
    engine::Vec2 position;
    float rotation = 0;        // degrees about z
    engine::Vec2 scale{1, 1};  // template pieces that scale
    engine::Vec2 size;         // blocks: collider and sprite size
    int link = 0;              // uid of the linked partner, 0 when none

    bool operator==(const EditorPiece&) const = default;
};

struct EditorLevel {
    static constexpr const char* DefaultTheme = "Day";

    std::string name;
    std::string theme = DefaultTheme;
    std::vector<EditorPiece> pieces;
    int nextUid = 1;

    // A new level: the floor across the view and the stickman standing on it, on the day backdrop.
    static EditorLevel New(const std::string& name);

    EditorPiece* Find(int uid);
    const EditorPiece* Find(int uid) const;
    const EditorPiece* Stickman() const;
    // Adds a copy of `piece` under a fresh uid, which it returns.
    int Add(EditorPiece piece);
    // Removes the piece and every link to it. The stickman stays: a level always has one.
    bool Remove(int uid);

    bool operator==(const EditorLevel&) const = default;
};

// The backdrop themes a level can choose, "Day" first.
const std::vector<std::string>& EditorThemes();

}  // namespace game
