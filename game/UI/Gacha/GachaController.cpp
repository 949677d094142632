/*
 * Draws a wheel piece by weight, slides the strip to it and writes the odds on the cells. The draw
 * and the odds both take their weights from Chances, so the two agree until ownership changes and
 * the odds need writing again. Gacha calls the start callback, runs the slide and passes the piece
 * to the end callback, with IsScrolling refusing a second spin meanwhile. Reset puts the strip
 * back at its starting offset.
 */
#include "game/UI/Gacha/GachaController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void GachaController::Start() {
    if (content) ShowOdds(content->transform());
}

// Skipped pieces stay in the list as 0, so entry i still belongs to piece i. Chances 50, 30 and 20
// with the second piece owned give 50, 0, 20.
std::vector<float> GachaController::Chances() const {
    std::vector<float> chances;
    chances.reserve(wheelPieces.size());
    for (const CasePiece& piece : wheelPieces) {
        const bool owned = piece.rewardGacha && piece.rewardGacha->IsOwned();
        chances.push_back(owned ? 0.f : std::max(0.f, piece.chance));
    }
    return chances;
}

namespace {

float Sum(const std::vector<float>& chances) {
    float total = 0;
    for (float chance : chances) total += chance;
    return total;
}

}  // namespace

int GachaController::GetRandomWheelPieceIndex() const {
    const std::vector<float> chances = Chances();
    const float total = Sum(chances);
    // Reached with no pieces or with every weight 0; Gacha treats the -1 as an invalid index.
    if (total <= 0) return -1;
    // Range includes its end; a draw of exactly `total` belongs to the last piece with a chance.
    const float r = engine::Random::Range(0.f, total);
    float sum = 0;
    int last = -1;
    for (size_t i = 0; i < chances.size(); ++i) {
        if (chances[i] <= 0) continue;
        sum += chances[i];
        last = static_cast<int>(i);
        // With weights 50, 0, 20 a draw of 60 passes the first piece (60 is not below 50), skips
        // the second and stops at index 2, where the sum is 70.
        if (r < sum) return last;
    }
    return last;
}

void GachaController::Gacha() {
    if (IsScrolling) return;
    const int index = GetRandomWheelPieceIndex();
    engine::Log::Info("index :" + std::to_string(index));
    if (!content || index < 0 || index >= content->transform()->childCount()) {
        // Nothing moves and the wheel stays ready; the start panel stays up.
        engine::Log::Error("Invalid piece index!");
        onGachaStartEvent = nullptr;
        onGachaEndEvent = nullptr;
        return;
    }
    IsScrolling = true;
    if (onGachaStartEvent) onGachaStartEvent();
    // Copied, so the completion handler does not depend on wheelPieces staying unchanged during
    // the slide.
    const CasePiece piece = wheelPieces[static_cast<size_t>(index)];
    engine::RectTransform* strip = content.get();
    engine::Ref<GachaController> self = this;
    engine::Tweens::To([strip] { return strip->anchoredPosition(); },
                       [strip](engine::Vec2 p) { strip->SetAnchoredPosition(p); },
                       engine::Vec2{itemWidth * static_cast<float>(index), 0}, kSpinDuration)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(strip)
        .OnComplete([self, piece] {
            if (!self) return;
            self->IsScrolling = false;
            // The callback is moved out and both members are cleared before it runs, so it can
            // register new ones or start another spin without losing them.
            auto onEnd = std::move(self->onGachaEndEvent);
            self->onGachaStartEvent = nullptr;
            self->onGachaEndEvent = nullptr;
            if (onEnd) onEnd(piece);
        });
}

void GachaController::Reset() {
    IsScrolling = false;
    if (!content) return;
    // The slide has the content as its target; left running, it would overwrite the position set
    // next.
    engine::Tweens::KillTarget(content.get());
    content->SetAnchoredPosition({itemWidth * kStartOffset, 0});
}

std::string GachaController::OddsText(int index) const {
    return OddsText(Chances(), index);
}

std::string GachaController::OddsText(const std::vector<float>& chances, int index) const {
    const float total = Sum(chances);
    if (index < 0 || index >= static_cast<int>(chances.size())) return "0%";
    const CasePiece& piece = wheelPieces[static_cast<size_t>(index)];
    // Tested before the zero total, so a wheel whose items are all owned reads "OWNED" and not
    // "0%".
    if (piece.rewardGacha && piece.rewardGacha->IsOwned()) return "OWNED";
    if (total <= 0) return "0%";
    const float percent = 100 * chances[static_cast<size_t>(index)] / total;
    char out[16];
    // From 9.95 one decimal would round to "10.0%", so whole numbers start there: 9.96 gives
    // "10%", 1.5 gives "1.5%". An exact zero prints as "0%".
    if (percent >= 9.95f || percent == 0)
        std::snprintf(out, sizeof out, "%.0f%%", percent);
    else
        std::snprintf(out, sizeof out, "%.1f%%", percent);
    return out;
}

void GachaController::ShowOdds(engine::Transform* group) const {
    if (!group) return;
    const std::vector<float> chances = Chances();
    for (int c = 0; c < group->childCount(); ++c) {
        auto* cell = group->GetChild(c)->gameObject()->GetComponent<RewardGacha>();
        if (!cell || !cell->oddsText) continue;
        // The first piece with the same reward supplies the text; a cell that matches no piece
        // keeps the text it has.
        for (size_t i = 0; i < wheelPieces.size(); ++i) {
            if (wheelPieces[i].rewardGacha && wheelPieces[i].rewardGacha->SameReward(*cell)) {
                cell->oddsText->SetText(OddsText(chances, static_cast<int>(i)));
                break;
            }
        }
    }
}

ENGINE_REGISTER_COMPONENT(GachaController)

}  // namespace game
