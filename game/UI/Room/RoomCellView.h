#pragma once
// One furniture cell of the room screen: bought for 200 coins or a rewarded advertisement, then placed by
// a tap; it shows whether it is locked (with its price), owned, or the one placed in its group.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/UiImage.h"
#include "game/UI/Room/RoomGroup.h"

namespace game {

class RoomPopup;

class RoomCellView : public engine::Component {
  public:
    static constexpr int Price = 200;

    int CellID = 0;
    int RoomID = 1;
    bool IsDefault = false;  // owned and placed from the start
    RoomUnlockType UnlockType = RoomUnlockType::Coin;
    engine::Ref<engine::UiImage> image;
    engine::SpritePtr lockSprite, unlockSprite, currentSprite;
    engine::Ref<engine::SceneObject> lockObj, currentObj, videoObj, coinObj, bonusObj;
    engine::Ref<RoomPopup> owner;  // the screen holding the lists, set when it loads them

    void OnCellClick();
    void UpdateUI();

    template <class F>
    static void Describe(F& f) {
        f.Field("CellID", &RoomCellView::CellID);
        f.Field("RoomID", &RoomCellView::RoomID);
        f.Field("IsDefault", &RoomCellView::IsDefault);
        f.Field("UnlockType", &RoomCellView::UnlockType);
        f.Field("image", &RoomCellView::image);
        f.Field("lockSprite", &RoomCellView::lockSprite);
        f.Field("unlockSprite", &RoomCellView::unlockSprite);
        f.Field("currentSprite", &RoomCellView::currentSprite);
        f.Field("lockObj", &RoomCellView::lockObj);
        f.Field("currentObj", &RoomCellView::currentObj);
        f.Field("videoObj", &RoomCellView::videoObj);
        f.Field("coinObj", &RoomCellView::coinObj);
        f.Field("bonusObj", &RoomCellView::bonusObj);
        f.Method("OnCellClick", &RoomCellView::OnCellClick);
    }
};

}  // namespace game
