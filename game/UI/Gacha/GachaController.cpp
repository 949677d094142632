/*
 * Draws a wheel piece by weight, slides the strip to it and reports it through a callback. Gacha
 * picks the index before anything moves, so the slide only shows a result already decided. The
 * start and end handlers serve a single spin: set them before calling Gacha, which drops them when
 * the spin ends or cannot start. IsScrolling refuses a second spin meanwhile.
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

float GachaController::TotalChance() const {
    float total = 0;
    // Negative chances count as zero here, in the draw and in the odds text, so the three agree.
    for (const CasePiece& piece : wheelPieces) total += std::max(0.f, piece.chance);
    return total;
}

int GachaController::GetRandomWheelPieceIndex() const {
    const float total = TotalChance();
    if (total <= 0) return -1;
    // Range includes its end; a draw of exactly `total` belongs to the last piece with a chance.
    const float r = engine::Random::Range(0.f, total);
    float sum = 0;
    int last = -1;
    // With chances 50, 0, 30 and 20 the total is 100. A draw of 60 is not below 50, skips the zero
    // piece, and is below 80, so index 2 wins.
    for (size_t i = 0; i < wheelPieces.size(); ++i) {
        const float chance = std::max(0.f, wheelPieces[i].chance);
        if (chance <= 0) continue;
        sum += chance;
        last = static_cast<int>(i);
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
        engine::Log::Error("Chỉ số không hợp lệ!");
        onGachaStartEvent = nullptr;
        onGachaEndEvent = nullptr;
        return;
    }
    IsScrolling = true;
    if (onGachaStartEvent) onGachaStartEvent();
    // A copy, so the end handler gets the drawn piece even if the list changes during the slide.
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
            // Moved out and cleared before the call, so a handler may register new ones or start
            // another spin without having them wiped afterwards.
            auto onEnd = std::move(self->onGachaEndEvent);
            self->onGachaStartEvent = nullptr;
            self->onGachaEndEvent = nullptr;
            if (onEnd) onEnd(piece);
        });
}

void GachaController::Reset() {
    IsScrolling = false;
    if (!content) return;
    // The slide has to be stopped first, or it would go on writing positions over the one set
    // below.
    engine::Tweens::KillTarget(content.get());
    content->SetAnchoredPosition({itemWidth * kStartOffset, 0});
}

std::string GachaController::OddsText(int index) const {
    const float total = TotalChance();
    if (index < 0 || index >= static_cast<int>(wheelPieces.size()) || total <= 0) return "0%";
    const float percent = 100 * std::max(0.f, wheelPieces[static_cast<size_t>(index)].chance) / total;
    char out[16];
    // From 9.95 up, one decimal would round to "10.0%", so whole numbers take over there; an exact
    // zero prints as "0%".
    if (percent >= 9.95f || percent == 0)
        std::snprintf(out, sizeof out, "%.0f%%", percent);
    else
        std::snprintf(out, sizeof out, "%.1f%%", percent);
    return out;
}

void GachaController::ShowOdds(engine::Transform* group) const {
    if (!group) return;
    for (int c = 0; c < group->childCount(); ++c) {
        auto* cell = group->GetChild(c)->gameObject()->GetComponent<RewardGacha>();
        if (!cell || !cell->oddsText) continue;
        for (size_t i = 0; i < wheelPieces.size(); ++i) {
            // Matched by reward and not by child index, so the copies that fill the strip get
            // their odds too. The first matching piece supplies the text.
            if (wheelPieces[i].rewardGacha && wheelPieces[i].rewardGacha->SameReward(*cell)) {
                cell->oddsText->SetText(OddsText(static_cast<int>(i)));
                break;
            }
        }
    }
}

ENGINE_REGISTER_COMPONENT(GachaController)

}  // namespace game
