#pragma once
// The in-level controls: the level label, back to the level list, replay, skip for a rewarded
// advertisement, the shop and a native-advertisement slot. None of them acts while a won level plays its
// win sequence.
#include "engine/reflect/TypeRegistry.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UnlockRandomItem;

class GamePlay : public engine::Component {
  public:
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnReply;
    engine::Ref<engine::Text> txtShowLv;  // "LEVEL " and the number
    engine::Ref<UnlockRandomItem> _unlockRandomItem;
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;

    void Awake() override;
    void OnOpen();
    void OnClose();
    // True while the current level is won: the controls then do nothing.
    bool CanOnClickButton() const;

    void OnClickSelectLevel();
    void OnClickReplayLevel();
    void OnClickSkipLevel();
    void ShopBtClick();

    template <class F>
    static void Describe(F& f) {
        f.Field("btnBack", &GamePlay::btnBack);
        f.Field("btnSkip", &GamePlay::btnSkip);
        f.Field("btnReply", &GamePlay::btnReply);
        f.Field("txtShowLv", &GamePlay::txtShowLv);
        f.Field("_unlockRandomItem", &GamePlay::_unlockRandomItem);
        f.Field("nativeAd", &GamePlay::nativeAd);
        f.Method("OnClickSelectLevel", &GamePlay::OnClickSelectLevel);
        f.Method("OnClickReplayLevel", &GamePlay::OnClickReplayLevel);
        f.Method("OnClickSkipLevel", &GamePlay::OnClickSkipLevel);
        f.Method("ShopBtClick", &GamePlay::ShopBtClick);
    }
};

}  // namespace game
