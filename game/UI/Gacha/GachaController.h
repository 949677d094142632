#pragma once
// The gacha's strip of pieces and its spin: a weighted draw on the game's seeded random, then a 2 s slide
// that stops with the drawn piece under the marker. Piece i is child i of `content`, laid out leftwards
// (its centre `itemWidth` × i left of the content's origin), so the content at x = `itemWidth` × i puts
// piece i on the marker; children past the pieces are copies that fill the strip's ends.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/Gacha/CasePiece.h"

namespace game {

class GachaController : public engine::Component {
  public:
    static constexpr float kSpinDuration = 2;
    static constexpr int kStartOffset = -11;  // piece widths: where every spin starts

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    float itemWidth = 200;
    std::vector<CasePiece> wheelPieces;
    std::function<void()> onGachaStartEvent;
    std::function<void(const CasePiece&)> onGachaEndEvent;
    bool IsScrolling = false;

    void Start() override;

    void OnGachaStart(std::function<void()> action) { onGachaStartEvent = std::move(action); }
    void OnGachaEnd(std::function<void(const CasePiece&)> action) { onGachaEndEvent = std::move(action); }
    void Gacha();
    // Piece i with probability chance(i) / the sum of the chances, among the pieces whose item the player
    // does not own yet (an owned hat or line style would be a prize worth nothing); -1 when no piece is left.
    int GetRandomWheelPieceIndex() const;
    void Reset();
    // The odds of piece i as the screen shows them ("25%", "1.5%"; "OWNED" for an item the wheel skips).
    std::string OddsText(int index) const;
    // Writes the odds into every cell under `group` whose reward is one of the pieces'.
    void ShowOdds(engine::Transform* group) const;

    template <class F>
    static void Describe(F& f) {
        f.Field("scrollRect", &GachaController::scrollRect);
        f.Field("content", &GachaController::content);
        f.Field("itemWidth", &GachaController::itemWidth);
        f.Field("wheelPieces", &GachaController::wheelPieces);
    }

  private:
    // Each piece's weight in the next draw: its chance, or 0 when it is below 0 or its item is owned.
    std::vector<float> Chances() const;
    std::string OddsText(const std::vector<float>& chances, int index) const;
};

}  // namespace game
