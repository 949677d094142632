/*
 * Builds the starting level and looks after its list of pieces, which refer to each other by uid.
 * A pointer from Find holds only until the next Add or Remove, since both can shift the vector's
 * elements; uids stay good.
 */
#include "game/Editor/EditorLevel.h"

#include <algorithm>

#include "game/Editor/EditorPalette.h"

namespace game {

namespace {

// Where the shipped levels put their ground: its top at -3.4, and a stickman's root 1.22 above it.
constexpr float GroundTop = -3.4f;
constexpr float StandHeight = 1.22f;

}  // namespace

EditorLevel EditorLevel::New(const std::string& name) {
    EditorLevel level;
    level.name = name;
    const PaletteEntry* floor = EditorPalette::Find(EditorPalette::FloorKind);
    EditorPiece ground;
    ground.kind = std::string(EditorPalette::FloorKind);
    ground.size = floor->blockSize;
    // A position is the block's centre, so half the height comes off: a floor 2 high sits at -4.4
    // with its top at -3.4.
    ground.position = {0, GroundTop - floor->blockSize.y / 2};
    level.Add(ground);
    EditorPiece stickman;
    stickman.kind = std::string(EditorPalette::StickmanKind);
    stickman.position = {-1.2f, GroundTop + StandHeight};
    level.Add(stickman);
    return level;
}

EditorPiece* EditorLevel::Find(int uid) {
    auto it = std::find_if(pieces.begin(), pieces.end(), [&](const EditorPiece& p) { return p.uid == uid; });
    return it == pieces.end() ? nullptr : &*it;
}

const EditorPiece* EditorLevel::Find(int uid) const {
    // Casting const away is harmless here, as the other Find only reads.
    return const_cast<EditorLevel*>(this)->Find(uid);
}

const EditorPiece* EditorLevel::Stickman() const {
    auto it = std::find_if(pieces.begin(), pieces.end(),
                           [](const EditorPiece& p) { return p.kind == EditorPalette::StickmanKind; });
    return it == pieces.end() ? nullptr : &*it;
}

int EditorLevel::Add(EditorPiece piece) {
    // The counter only goes up, so a removed piece's uid is not handed out again.
    piece.uid = nextUid++;
    pieces.push_back(std::move(piece));
    return pieces.back().uid;
}

bool EditorLevel::Remove(int uid) {
    const EditorPiece* piece = Find(uid);
    if (!piece || piece->kind == EditorPalette::StickmanKind) return false;
    // Turns the pointer into an index; after the erase the pointer no longer means this piece.
    pieces.erase(pieces.begin() + (piece - pieces.data()));
    for (EditorPiece& p : pieces)
        if (p.link == uid) p.link = 0;
    return true;
}

const std::vector<std::string>& EditorThemes() {
    static const std::vector<std::string> themes = {
        EditorLevel::DefaultTheme, "Forest", "Dusk", "Desert", "Snow", "Night"};
    return themes;
}

}  // namespace game
