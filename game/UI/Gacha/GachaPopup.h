#pragma once
// The gacha of cases, a popup over the home screen: one rewarded advertisement spins the strip; the drawn
// piece pays coins (collected as they are, or doubled for a second advertisement) or a gacha-only hat or
// line style, taken and worn through the shop. The start panel lists every prize with its odds.
//
// The reward is given once per spin, by a result panel's button or by closing the screen on the result
// (which collects it as it stands); the close button is away while the strip spins. The wheel never lands
// on a hat or line style the player owns: those prizes read "OWNED" and the others' odds grow. While coins
// fly, the coin counter is drawn above this screen (the screen controller raises it).
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace game {

class GachaController;
class RewardGacha;
struct CasePiece;

class GachaPopup : public engine::Component {
  public:
    static constexpr float kHighlightTime = 0.5f;

    engine::Ref<engine::SceneObject> BtnClose;
    engine::Ref<engine::SceneObject> panelStart;
    engine::Ref<engine::SceneObject> panelCaseSimulor;
    engine::Ref<engine::SceneObject> resultCoin;
    engine::Ref<engine::UiImage> resultImageCoins;
    engine::Ref<engine::Text> resultTextCoins;
    engine::Ref<engine::SceneObject> BtnCloseCoin;
    engine::Ref<engine::SceneObject> resultItem;
    engine::Ref<engine::UiImage> resultImageItem;
    engine::Ref<engine::SceneObject> BtnCloseItem;
    engine::Ref<GachaController> gachaController;
    engine::Ref<engine::Transform> prizeList;  // the start panel's cells of every prize with its odds
    engine::Vec3 transformcoin{};
    engine::Ref<engine::SceneObject> currentResultContainer;
    engine::Ref<RewardGacha> rewardGacha;

    void Start() override;

    void OnOpen();
    void OnClickClose();
    void OnClose();
    void OnClickGacha();
    void OnClickGetCoin();
    void OnClickGetX2Coin();
    void OnClickUseNewSkin();
    void OnClickClosePanelResult();
    void OnClosePanelResult();
    void OnGachaComlete(const CasePiece& piece);

    template <class F>
    static void Describe(F& f) {
        f.Field("BtnClose", &GachaPopup::BtnClose);
        f.Field("panelStart", &GachaPopup::panelStart);
        f.Field("panelCaseSimulor", &GachaPopup::panelCaseSimulor);
        f.Field("resultCoin", &GachaPopup::resultCoin);
        f.Field("resultImageCoins", &GachaPopup::resultImageCoins);
        f.Field("resultTextCoins", &GachaPopup::resultTextCoins);
        f.Field("BtnCloseCoin", &GachaPopup::BtnCloseCoin);
        f.Field("resultItem", &GachaPopup::resultItem);
        f.Field("resultImageItem", &GachaPopup::resultImageItem);
        f.Field("BtnCloseItem", &GachaPopup::BtnCloseItem);
        f.Field("gachaController", &GachaPopup::gachaController);
        f.Field("prizeList", &GachaPopup::prizeList);
        f.Method("OnClickClose", &GachaPopup::OnClickClose);
        f.Method("OnClose", &GachaPopup::OnClose);
        f.Method("OnClickGacha", &GachaPopup::OnClickGacha);
        f.Method("OnClickGetCoin", &GachaPopup::OnClickGetCoin);
        f.Method("OnClickGetX2Coin", &GachaPopup::OnClickGetX2Coin);
        f.Method("OnClickUseNewSkin", &GachaPopup::OnClickUseNewSkin);
        f.Method("OnClickClosePanelResult", &GachaPopup::OnClickClosePanelResult);
    }

  private:
    void ShowStart();
    void ShowOdds();
    void PayCoins(int amount);
    void GiveItem();
    void RaiseCoinCounter();
    void RestoreCoinCounter();

    bool paid_ = true;   // the result's buttons do not answer (it has been given, or its panel is not up)
    bool owed_ = false;  // a result has been drawn and not yet given
    bool counterRaised_ = false;
};

}  // namespace game
