/*
 * Applies one edit to a level in place, once the piece, its palette entry and the numbers allow
 * it. The actions on an existing piece find it by uid and refuse before their first write, so a
 * refusal leaves the level as it was. Recording history and snapping to the grid are left to the
 * caller.
 */
#include "game/Editor/EditorActions.h"

#include <algorithm>
#include <cmath>

#include "game/Editor/EditorLevelCodec.h"
#include "game/Editor/EditorPalette.h"

namespace game {

namespace {

// Works in double to three decimals, as the codec does when writing: 1.23456 is held as 1.235.
float Rounded(float v) {
    return static_cast<float>(std::round(static_cast<double>(v) * 1000) / 1000);
}

engine::Vec2 InBounds(engine::Vec2 p) {
    return {Rounded(std::clamp(p.x, -EditorLimits::MaxX, EditorLimits::MaxX)),
            Rounded(std::clamp(p.y, -EditorLimits::MaxY, EditorLimits::MaxY))};
}

// Clamps the magnitude and puts the sign back, so a mirrored piece stays mirrored; zero counts as
// positive.
float ScaleInLimits(float s) {
    const float magnitude = std::clamp(std::fabs(s), EditorLimits::MinScale, EditorLimits::MaxScale);
    return Rounded(s < 0 ? -magnitude : magnitude);
}

bool Finite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

engine::Vec2 EditorGrid::Snap(engine::Vec2 p) const {
    if (!on || step <= 0) return p;
    // With a step of 0.25, 1.1 becomes 4.4 steps, rounds to 4 and lands on 1.0.
    return {std::round(p.x / step) * step, std::round(p.y / step) * step};
}

int EditorActions::Place(EditorLevel& level, std::string_view kind, engine::Vec2 at) {
    const PaletteEntry* entry = EditorPalette::Find(kind);
    // The finite test has to come first because std::clamp lets NaN through. Returning 0 is
    // unambiguous, as uids start at 1.
    if (!entry || !Finite(at) || static_cast<int>(level.pieces.size()) >= EditorLimits::MaxPieces) return 0;
    if (kind == EditorPalette::StickmanKind && level.Stickman()) return 0;
    EditorPiece piece;
    piece.kind = std::string(kind);
    piece.position = InBounds(at);
    piece.size = entry->blockSize;
    return level.Add(piece);
}

bool EditorActions::Move(EditorLevel& level, int uid, engine::Vec2 to) {
    EditorPiece* piece = level.Find(uid);
    if (!piece || !Finite(to)) return false;
    piece->position = InBounds(to);
    return true;
}

bool EditorActions::Rotate(EditorLevel& level, int uid, float degrees) {
    EditorPiece* piece = level.Find(uid);
    if (!piece || !std::isfinite(degrees) || piece->kind == EditorPalette::StickmanKind) return false;
    // fmod keeps the sign, so -450 becomes -90, and whole turns are dropped.
    piece->rotation = Rounded(std::fmod(degrees, 360.0f));
    return true;
}

bool EditorActions::Scale(EditorLevel& level, int uid, engine::Vec2 scale) {
    EditorPiece* piece = level.Find(uid);
    const PaletteEntry* entry = piece ? EditorPalette::Find(piece->kind) : nullptr;
    if (!entry || !entry->scalable || !Finite(scale)) return false;
    piece->scale = {ScaleInLimits(scale.x), ScaleInLimits(scale.y)};
    return true;
}

bool EditorActions::Resize(EditorLevel& level, int uid, engine::Vec2 size) {
    EditorPiece* piece = level.Find(uid);
    const PaletteEntry* entry = piece ? EditorPalette::Find(piece->kind) : nullptr;
    if (!entry || entry->form != PieceForm::Block || !Finite(size)) return false;
    piece->size = {Rounded(std::clamp(size.x, EditorLimits::MinBlock, EditorLimits::MaxBlock)),
                   Rounded(std::clamp(size.y, EditorLimits::MinBlock, EditorLimits::MaxBlock))};
    return true;
}

bool EditorActions::Delete(EditorLevel& level, int uid) {
    return level.Remove(uid);
}

bool EditorActions::Link(EditorLevel& level, int from, int to) {
    EditorPiece* piece = level.Find(from);
    const PaletteEntry* entry = piece ? EditorPalette::Find(piece->kind) : nullptr;
    if (!entry || !entry->Links() || from == to) return false;
    // The partner must exist but may be of any kind, and it gets no link back.
    if (to != 0 && !level.Find(to)) return false;
    piece->link = to;
    return true;
}

bool EditorActions::SetTheme(EditorLevel& level, const std::string& theme) {
    const auto& themes = EditorThemes();
    if (std::find(themes.begin(), themes.end(), theme) == themes.end()) return false;
    level.theme = theme;
    return true;
}

}  // namespace game
