#include "game/GameController/GameController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/TaskUtil.h"
#include "game/Level/LevelContent.h"
#include "game/Services/Bridge.h"
#include "game/Shop/ShopUnlockItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/LoadingPopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Popup/WinPopup.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/ImageCapturing.h"
#include "game/Utils/SectionSettings.h"
#include "game/Utils/_ObjectPooling/ObjectPoolManager.h"

namespace game {
namespace {

using Settings = SectionSettings;

UIController* Ui() {
    return UIController::instance.get();
}

// Null when there is no UI controller or it has no gameplay screen, so callers test the result
// before touching a control.
GamePlay* Hud() {
    UIController* ui = Ui();
    return ui ? ui->gamePlay.get() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Enable(const engine::Ref<engine::Button>& button) {
    if (button) button->SetEnabled(true);
}

// The stored current level; one outside the shipped levels (a damaged or hand-edited save) reads as the
// last unlocked level, clamped into range, so Play always has a level to open.
int StoredCurrentLevel() {
    const int total = Settings::TotalLevel();
    const int stored = Settings::CurrentLevel();
    if (stored >= 1 && stored <= total) return stored;
    // With 50 levels, a stored 0 and a last level of 12, this gives 12; a last level of 0 would
    // give 1. The clamp needs at least one level.
    const int fallback = std::clamp(Settings::LastLevel(), 1, total);
    engine::Log::Warning("Stored current level " + std::to_string(stored) + " is outside 1.." +
                         std::to_string(total) + "; playing level " + std::to_string(fallback));
    return fallback;
}

// The unlock offer follows level 3 and every fifth level after it.
bool IsUnlockOfferLevel(int id) {
    // True for 3, 8, 13, 18 and so on. The test for a positive difference keeps out numbers below
    // 3, because -2 - 3 is also divisible by 5.
    return id == 3 || (id - 3 > 0 && (id - 3) % 5 == 0);
}

}  // namespace

void GameController::Awake() {
    instance = this;
    isPlayLevelByAds = false;
    InitLevel();
    if (unlockAllLevelBonus) Settings::SetCurrentLevelBonusID(Settings::TotalLevelBonus());
    // The count starts from the whole saved balance rather than zero, and OnCoinChanged adds later
    // gains to it.
    TotalCoinEarned = Settings::NumberOfCoin();
}

void GameController::Start() {
    float aspect = CurrentScreenAspect();
    if (canvasScaler) {
        // Exactly the design aspect keeps the scene's own match.
        if (aspect < 0.56f)
            canvasScaler->SetMatchWidthOrHeight(0);
        else if (aspect > 0.56f)
            canvasScaler->SetMatchWidthOrHeight(1);
    }
    currentLevelBonusID = Settings::CurrentLevelBonusID();
    RestorePassedBosses();
    currentLevelID = StoredCurrentLevel();
    if (!Settings::FirstOpen())
        if (UIController* ui = Ui(); ui && ui->LoadingPopup) ui->LoadingPopup->Run();
}

// Rebuilds the list from scratch. At least one level must exist, because a first open writes to
// entry 0. With unlockAllLevel the saved progress is overwritten too, before Start reads the
// current level from it.
void GameController::InitLevel() {
    const int total = Settings::TotalLevel();
    levels.clear();
    levels.reserve(static_cast<size_t>(total));
    if (unlockAllLevel) {
        Settings::SetLastLevel(total);
        Settings::SetCurrentLevel(total);
    }
    // The id is the zero-based index, so level 1 is entry 0. An entry that gets no SetState here
    // stays Null until State() reads the preferences.
    for (int i = 0; i < total; ++i) {
        levels.emplace_back(i);
        if (unlockAllLevel) levels.back().SetState(LevelState::Pass);
    }
    if (Settings::FirstOpen()) levels[0].SetState(LevelState::Unlock);
}

std::shared_ptr<const engine::Template> GameController::LevelTemplate(const std::string& path) {
    std::string error;
    auto level = engine::Resources::TryLoad<engine::Template>(path, error);
    if (!level) engine::Log::Error("Level template " + path + " cannot be loaded: expected " + error);
    return level;
}

engine::SceneObject* GameController::InstantiateLevel(const engine::Template& level) {
    engine::SceneObject* root = engine::Templates::Instantiate(level, levelParent.get());
    if (root && levelParent) root->transform()->SetParent(levelParent.get(), false);
    return root;
}

void GameController::PlayGameplayMusic() {
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicGameplay);
}

void GameController::PlayEditorLevel(std::shared_ptr<const engine::Template> level,
                                     std::function<void(bool won)> backToEditor) {
    if (!level) return;
    editorLevel_ = std::move(level);
    backToEditor_ = std::move(backToEditor);
    PlayGameplayMusic();
    if (GamePlay* hud = Hud()) {
        if (hud->txtShowLv) hud->txtShowLv->SetText("TEST PLAY");
        Enable(hud->btnBack);
        Enable(hud->btnReply);
    }
    if (UIController* ui = Ui()) {
        ui->currentState = UIController::State::Play;
        // No hint is known for a level of the player's own, and skipping it would skip a numbered level.
        SetActive(ui->hintObj, false);
        SetActive(ui->SkipBt, false);
    }
    DestroyLevel();
    engine::SceneObject* root = InstantiateLevel(*editorLevel_);
    levelInstance_ = root;
    currentLevel = root ? root->GetComponent<LevelContent>() : nullptr;
    if (currentLevel) currentLevel->blockPlay = true;
}

void GameController::LeaveEditorLevel(bool won) {
    auto back = std::move(backToEditor_);
    backToEditor_ = nullptr;
    editorLevel_.reset();
    DestroyLevel();
    if (UIController* ui = Ui()) {
        ui->currentState = UIController::State::None;
        if (ui->gamePlay) ui->gamePlay->OnClose();
    }
    if (back) back(won);
}

void GameController::LoadLevel(int id) {
    backToEditor_ = nullptr;
    editorLevel_.reset();
    // A missing template (a number beyond the shipped levels) changes nothing here: the level on screen,
    // the progress and the play state stay as they were. The callers open the controls around this call,
    // some after it, so whether the player was left on them is looked at in the next frame.
    auto level = LevelTemplate(LevelPath + std::to_string(id));
    if (!level) {
        // A delay hosted here stops with this component, so `this` is alive when it runs.
        TaskUtil::Delay(
            this, [this] { LeaveUnbuiltLevel(); }, 0);
        return;
    }
    PlayGameplayMusic();
    UIController* ui = Ui();
    if (GamePlay* hud = Hud()) {
        if (hud->txtShowLv) hud->txtShowLv->SetText("LEVEL " + std::to_string(id));
        Enable(hud->btnBack);
        Enable(hud->btnReply);
        Enable(hud->btnSkip);
    }
    if (ui) {
        ui->currentState = UIController::State::Play;
        SetActive(ui->hintObj, true);
        SetActive(ui->SkipBt, true);
    }
    DestroyLevel();
    engine::SceneObject* root = InstantiateLevel(*level);
    levelInstance_ = root;
    currentLevel = root ? root->GetComponent<LevelContent>() : nullptr;
    if (currentLevel)
        currentLevel->blockPlay = true;
    else
        engine::Log::Error(std::string(LevelPath) + std::to_string(id) +
                           ": expected a LevelContent at its root");
    currentLevelID = id;
    loadedLevelID_ = id;
    // An interstitial asked for while leaving the last screen still counts against the level it opens.
    if (AdsManager* ads = AdsManager::Instance()) ads->BeginTransition();
    if (Bridge* bridge = Bridge::Instance()) bridge->SendEventLoadLevel(currentLevelID);
    // Asked on every load: the offer draws its candidates anew each time.
    engine::Ref<ShopUnlockItem> offer = ui ? ui->shopUnlockItem : nullptr;
    if (offer && offer->CanOpen() && IsUnlockOfferLevel(id))
        TaskUtil::Delay(
            this,
            [offer] {
                // Never over an ad nor the moment one closes: the next offer level asks again.
                AdsManager* ads = AdsManager::Instance();
                if (offer && !(ads && ads->FullScreenAdInTransition())) offer->OnOpen();
            },
            0.5f);
}

// Acts only if the gameplay screen is still active one frame after the failed load and there is a
// home screen to go to; a player who has already left the controls is not moved.
void GameController::LeaveUnbuiltLevel() {
    UIController* ui = Ui();
    if (!ui || !ui->gamePlay || !ui->gamePlay->gameObject()->activeSelf() || !ui->home) return;
    DestroyLevel();
    ui->gamePlay->OnClose();
    ui->home->OnOpen();
}

void GameController::DestroyLevel() {
    if (levelInstance_) scene().Destroy(levelInstance_.get());
    levelInstance_.Reset();
}

void GameController::DoWin() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PauseMusicSound();
    if (UIController* ui = Ui()) {
        ui->currentState = UIController::State::None;
        SetActive(ui->hintObj, false);
        SetActive(ui->SkipBt, false);
    }
    if (PlayingEditorLevel()) {
        // The win screen pays coins and leads on to the next level; a test-play only tells the editor.
        TaskUtil::Delay(
            this, [this] { LeaveEditorLevel(true); }, 0.5f);
        return;
    }
    TaskUtil::Delay(
        this,
        [] {
            UIController* ui = Ui();
            if (!ui) return;
            if (ui->gamePlay) ui->gamePlay->OnClose();
            if (ui->winPopup) ui->winPopup->OnOpen();
        },
        0.5f);
    // From the win to the next level is one transition: this interstitial or the win screen's, not both.
    if (AdsManager* ads = AdsManager::Instance()) ads->BeginTransition();
    if (currentLevelID > 3)
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

// Winning the furthest level moves everything on: with 50 levels and both numbers at 7, entry 6
// becomes Pass, entry 7 is unlocked, and the last and current levels become 8. Winning an older
// level, say 3 while the last is 7, only moves the current level to 4. A level opened by an
// advertisement, or one beyond the last, sends the current level back to the last without saving
// it.
void GameController::NextLevelData() {
    const int total = Settings::TotalLevel();
    const int last = Settings::LastLevel();
    if (!isPlayLevelByAds && last >= currentLevelID) {
        if (currentLevelID == last && currentLevelID >= 1 && currentLevelID <= total) {
            Settings::SetIsReplyLevel(false);
            levels[static_cast<size_t>(currentLevelID - 1)].SetState(LevelState::Pass);
            // The one-based number of the won level is also the index of the next entry. On the
            // final level the clamp yields the won entry itself, which is already Pass, so the
            // Lock test leaves it alone.
            LevelData& next = levels[static_cast<size_t>(std::clamp(currentLevelID, 0, total - 1))];
            if (next.State() == LevelState::Lock) next.SetState(LevelState::Unlock);
            Settings::SetLastLevel(std::clamp(last + 1, 0, total));
        }
        currentLevelID = std::clamp(currentLevelID + 1, 0, total);
        Settings::SetCurrentLevel(currentLevelID);
    } else {
        currentLevelID = std::clamp(last, 0, total);
    }
}

// Relies on NextLevelData having advanced currentLevelID; without that it reloads the level on
// screen.
void GameController::NextLevel() {
    LoadLevel(currentLevelID);
}

void GameController::RePlayOnWin() {
    if (currentLevelID == Settings::TotalLevel()) {
        LoadLevel(currentLevelID);
        return;
    }
    // The flag stays set until NextLevelData handles a win on the furthest level.
    if (!Settings::IsReplyLevel()) Settings::SetIsReplyLevel(true);
    // The level just won: one behind the advanced current level, except for a level opened by an
    // advertisement, after which the current level went back to the furthest one reached.
    LoadLevel(loadedLevelID_ > 0 ? loadedLevelID_ : currentLevelID - 1);
}

void GameController::RePlayOnLose() {
    if (PlayingEditorLevel()) {
        PlayEditorLevel(editorLevel_, backToEditor_);
        return;
    }
    LoadLevel(currentLevelID);
}

// A negative amount lowers the balance and leaves TotalCoinEarned alone. With inFlyView the saved
// balance changes but the label does not, so the caller has to run OnUpdateCoinText when the new
// number may be shown.
void GameController::OnCoinChanged(int amount, bool inFlyView) {
    // Saturated rather than wrapped: a balance at the edge of the range stays there.
    long long balance = static_cast<long long>(Settings::NumberOfCoin()) + amount;
    balance =
        std::clamp<long long>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Settings::SetNumberOfCoin(static_cast<int>(balance));
    // Subtracting from the maximum tests for overflow without causing it. A gain that would not
    // fit is left out of the count altogether.
    if (amount > 0 && TotalCoinEarned <= std::numeric_limits<int>::max() - amount) TotalCoinEarned += amount;
    if (!inFlyView) OnUpdateCoinText();
    if (UIController* ui = Ui(); ui && ui->roomPopup)
        ui->roomPopup->CheckNotifitaion(Settings::NumberOfCoin());
}

void GameController::OnUpdateCoinText() {
    if (UIController* ui = Ui(); ui && ui->coinText)
        ui->coinText->SetText(std::to_string(Settings::NumberOfCoin()));
}

void GameController::CapturePose2WhenWin(std::function<void(const std::string&)> saved) {
    if (imageCapturing)
        imageCapturing->TakeLevelScreenshot(
            {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
            std::move(saved));
}
float GameController::CurrentScreenAspect() {
    engine::Camera* camera = engine::Camera::main();
    return Round(camera ? camera->aspect() : engine::Screen::aspect(), 2);
}

float GameController::Round(float value, int digits) {
    const float scale = std::pow(10.f, static_cast<float>(digits));
    const float v = value * scale;
    const float below = std::floor(v);
    float rounded;
    // An exact half goes to the even side: with 0 digits, 2.5 gives 2 and 3.5 gives 4. Anything
    // else goes to the nearest whole number, so 56.25 gives 56.
    if (v - below == 0.5f)
        rounded = std::fmod(below, 2.f) == 0 ? below : below + 1;
    else
        rounded = v >= 0 ? std::floor(v + 0.5f) : std::ceil(v - 0.5f);
    return rounded / scale;
}

ENGINE_REGISTER_COMPONENT(GameController)

}  // namespace game