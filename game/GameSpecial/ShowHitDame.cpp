/*
 * Both public calls build their string and hand it to Show, which also schedules the object's
 * destruction, so an instance serves one hit.
 */
#include "game/GameSpecial/ShowHitDame.h"

#include "engine/scene/Scene.h"

namespace game {

void ShowHitDame::Start() {
    if (txtShow) txtShow->color = mautext;
}

void ShowHitDame::ShowText() {
    Show(Showtext);
}

void ShowHitDame::ShowShow(int n) {
    Show(Showtext + std::to_string(n));
}

void ShowHitDame::Show(std::string text) {
    if (txtShow) txtShow->text = std::move(text);
    scene().Destroy(gameObject(), 1);
}

ENGINE_REGISTER_COMPONENT(ShowHitDame)

}  // namespace game
