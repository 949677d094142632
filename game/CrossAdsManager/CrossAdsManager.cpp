/*
 * Keeps a cache of promotion videos and shows one of them in a slot. InitCrossAds queues the
 * parsing, Update runs it, and an entry whose record or file does not match starts a DownloadVideo
 * sequence, which writes the file first and the record second. ShowCrossAds works from the stored
 * records and files, not from the list in memory, so it can show videos of an earlier run before
 * the list arrives. Start has to run first, since it creates the player and the view.
 */
#include "game/CrossAdsManager/CrossAdsManager.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/sdk/WebRequest.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"

namespace game {
namespace {

// With an error code nothing is thrown: a path that cannot be examined counts as missing.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void DeleteFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace

int CrossAdsManager::CrossAdsTotal() {
    return engine::PreferenceStore::Current().GetInt(CROSS_ADS_TOTAL, 0);
}
void CrossAdsManager::SetCrossAdsTotal(int total) {
    engine::PreferenceStore::Current().SetInt(CROSS_ADS_TOTAL, total);
}

std::string CrossAdsManager::GetCachePath(const CrossAdsInfo& adsInfo) {
    std::string pattern = VideoCachePath;
    // Id 7 gives "/cache7.mp4" after the data path. The pattern must contain "{0}", or replace
    // throws.
    pattern.replace(pattern.find("{0}"), 3, std::to_string(adsInfo.id));
    return engine::Application::persistentDataPath() + pattern;
}

void CrossAdsManager::Start() {
    videoPlayer = gameObject()->GetComponent<engine::sdk::VideoPlayer>();
    if (!videoPlayer) videoPlayer = gameObject()->AddComponent<engine::sdk::VideoPlayer>();
    videoPlayer->isLooping = true;
    videoPlayer->audioOutputMode = engine::sdk::VideoAudioOutput::AudioSource;
    videoPlayer->targetTexture = engine::sdk::VideoPlayer::LoadTargetTexture("CrossAds/CrossAdsView");
    // The view comes after the player because its frame is tied to the player's texture. It is
    // hidden at once, so nothing shows until a slot asks.
    SetUpView();
    HideCrossAds();
}

void CrossAdsManager::SetUpView() {
    engine::SceneObject* canvas = engine::Templates::Instantiate("CrossAds/CrossAdsCanvas", transform());
    // Each early return in this method leaves crossAdsPanel or viewFrame null, and ShowCrossAds
    // tests both before using the view.
    if (!canvas) return;
    engine::SceneObject* view = engine::Templates::Instantiate("CrossAds/CrossAds", canvas->transform());
    if (!view) return;
    crossAdsPanel = view->GetComponent<CrossAdsPanel>();
    if (!crossAdsPanel) {
        engine::Log::Error("CrossAds/CrossAds: expected a CrossAdsPanel on the view's root");
        return;
    }
    engine::Log::Info("Cross Ads view set up");
    viewFrame = crossAdsPanel->viewFrame;
    textGameName = crossAdsPanel->textGameName;
    objCrossAds = crossAdsPanel->objCrossAds;
    if (!viewFrame) return;
    viewFrameCanvasGroup = viewFrame->GetComponent<engine::CanvasGroup>();
    // The frame's picture is the video; it takes the video texture's own size.
    auto* picture = viewFrame->GetComponent<engine::UiImage>();
    auto* frameRect = engine::RectTransform::Of(*viewFrame);
    if (picture && videoPlayer->targetTexture) {
        engine::Ref<engine::UiImage> target(picture);
        videoPlayer->onFrame = [target](const engine::SpritePtr& frame) {
            if (target) target->SetSprite(frame);
        };
        if (frameRect)
            frameRect->SetSizeDelta({static_cast<float>(videoPlayer->targetTexture->width()),
                                     static_cast<float>(videoPlayer->targetTexture->height())});
    }
    viewFrame->transform()->SetLocalScale({0, 0, 0});
    if (viewFrameCanvasGroup) viewFrameCanvasGroup->SetAlpha(0);
}

void CrossAdsManager::Update() {
    ExecuteOnMainThread.RunAll();
}

void CrossAdsManager::InitCrossAds(const engine::sdk::ConfigValue& item) {
    engine::Log::Info("Init Cross Ads");
    // The text is read before queueing, so the queued work has its own copy and does not need item
    // to live on.
    std::string text = item.StringValue();
    ExecuteOnMainThread.Enqueue([this, text] {
        if (text.empty()) return;
        for (CrossAdsInfo& info : CrossAdsInfo::ParseList(text)) listCrossAdsInfo.push_back(std::move(info));
        // An empty list leaves the stored total alone, so promotions downloaded earlier can still
        // be shown.
        if (!listCrossAdsInfo.empty()) SetCrossAdsTotal(static_cast<int>(listCrossAdsInfo.size()));
        for (int i = 0; i < static_cast<int>(listCrossAdsInfo.size()); ++i) {
            const CrossAdsInfo& entry = listCrossAdsInfo[i];
            std::optional<CrossAdsInfo> stored = LoadCrossAdsInfo(i);
            std::string file = GetCachePath(entry);
            // Records are matched by position. With ids 3 and 5 stored and 5 and 3 arriving, both
            // positions differ, so both videos are deleted and downloaded again.
            if (!stored || stored->id != entry.id || !FileExists(file)) {
                if (FileExists(file)) DeleteFile(file);
                StartSequence(DownloadVideo(entry, i));
            }
        }
    });
}

std::optional<CrossAdsInfo> CrossAdsManager::LoadCrossAdsInfo(int index) const {
    std::string text =
        engine::PreferenceStore::Current().GetString(CROSS_ADS_INFO + std::to_string(index), "");
    // No record is a normal case and stays quiet; a record that does not parse is logged. Both
    // return null.
    if (text.empty()) return std::nullopt;
    std::optional<CrossAdsInfo> info = CrossAdsInfo::FromJson(text);
    if (!info) engine::Log::Error("Can't load Cross Ads Info");
    return info;
}

void CrossAdsManager::SaveCrossAdsInfo(const CrossAdsInfo& crossAdsInfo, int index) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetString(CROSS_ADS_INFO + std::to_string(index), crossAdsInfo.ToJson());
    prefs.Save();
}

// The entry is taken by value because the sequence runs on after the call, while the list it came
// from can grow and move its elements.
engine::Sequence CrossAdsManager::DownloadVideo(CrossAdsInfo crossAdsInfo, int index) {
    if (crossAdsInfo.videoUrl.empty()) co_return;
    std::unique_ptr<engine::sdk::WebRequest> request =
        engine::sdk::WebRequest::Get(crossAdsInfo.videoUrl, engine::sdk::SdkSystem::Current().online());
    engine::Log::Info("Downloading..." + crossAdsInfo.videoUrl);
    engine::sdk::WebRequest* pending = request.get();
    co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
    if (request->result() != engine::sdk::WebResult::Success) {
        engine::Log::Info("Download Error: " + request->error());
        co_return;
    }
    std::string file = GetCachePath(crossAdsInfo);
    if (FileExists(file)) DeleteFile(file);
    {
        // The enclosing block closes the file before the record is saved.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(request->data().data(), static_cast<std::streamsize>(request->data().size()));
        if (!out) {
            engine::Log::Error("Download Error: cannot write " + file + "; expected a writable data folder");
            co_return;
        }
    }
    request.reset();
    // Reached only after the download and the write check, so a failed attempt stores no new
    // record.
    SaveCrossAdsInfo(crossAdsInfo, index);
    engine::Log::Info("Completed Download!");
}

void CrossAdsManager::ShowCrossAds(engine::RectTransform* containter, float delay) {
    if (!containter) return;
    // The slot that asks last owns the view: an earlier slot's reveal must not fire into it.
    CancelReveal();
    containter->transform()->SetAsLastSibling();
    if (!crossAdsPanel || !viewFrame) return;
    crossAdsPanel->OnClickCross = [this] { LoadLinkGame(); };
    engine::Transform* view = crossAdsPanel->transform();
    view->SetParent(containter->transform(), true);
    view->SetLocalPosition({0, 0, 0});
    view->SetLocalRotation(0);
    // Back to the state Reveal animates from, since an earlier reveal leaves the frame at full
    // scale and alpha.
    viewFrame->transform()->SetLocalScale({0, 0, 0});
    if (viewFrameCanvasGroup) viewFrameCanvasGroup->SetAlpha(0);
    viewFrame->transform()->SetLocalPosition({0, 0, 0});
    crossAdsPanel->gameObject()->SetActive(true);

    std::vector<CrossAdsInfo> candidates;
    // The total counts listed entries, not finished downloads. With a total of 3 and only
    // positions 0 and 2 ready, two candidates remain.
    for (int i = 0; i < CrossAdsTotal(); ++i)
        if (std::optional<CrossAdsInfo> info = LoadCrossAdsInfo(i); info && FileExists(GetCachePath(*info)))
            candidates.push_back(*info);
    if (candidates.empty()) return;
    // The upper bound has to be exclusive to stay inside the list: two candidates allow index 0 or
    // 1. The pick is kept in input because Reveal and LoadLinkGame read it later.
    input = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    std::string file = GetCachePath(input);
    if (!FileExists(file)) return;
    videoPlayer->url = file;
    videoPlayer->placeholderTitle = input.gameName;
    // Kept so that CancelReveal can stop it: with a delay of 0.5 s, a hide after 0.3 s means
    // Reveal does not run.
    pendingReveal = engine::Tweens::DelayedCall(delay, [this] { Reveal(); }).SetTarget(this);
}

// Relies on ShowCrossAds having found the panel, filled input and given the player its file.
void CrossAdsManager::Reveal() {
    if (objCrossAds) {
        objCrossAds->SetActive(true);
        objCrossAds->transform()->SetLocalScale({1, 1, 1});
    }
    if (viewFrame) {
        viewFrame->SetActive(true);
        engine::Tweens::Scale(viewFrame->transform(), 1, 0.35f).SetEase(crossAdsPanel->curveIn);
    }
    if (viewFrameCanvasGroup) {
        engine::Ref<engine::CanvasGroup> group = viewFrameCanvasGroup;
        // Both callbacks test the Ref, so the fade may outlast the group. It takes the same 0.35 s
        // as the scaling.
        engine::Tweens::To([group] { return group ? group->alpha() : 0.f; },
                           [group](float a) {
                               if (group) group->SetAlpha(a);
                           },
                           1.f, 0.35f)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(group.get());
    }
    // Started here and not in ShowCrossAds, so the chosen video begins as its frame appears.
    videoPlayer->Play();
    if (textGameName) textGameName->SetText(input.gameName);
}

// Also runs with nothing pending, as when Start hides the view, so Kill must accept an empty
// tween.
void CrossAdsManager::CancelReveal() {
    pendingReveal.Kill();
    pendingReveal = {};
}

void CrossAdsManager::HideCrossAds() {
    // A hide inside the reveal delay wins over the reveal, and no video plays behind a hidden view.
    CancelReveal();
    // Comes before the panel test, so the player stops even when the view could not be set up.
    if (videoPlayer) videoPlayer->Stop();
    if (!crossAdsPanel) return;
    crossAdsPanel->gameObject()->SetActive(false);
    if (viewFrame) viewFrame->SetActive(false);
    if (objCrossAds) objCrossAds->SetActive(false);
}

// Opens the address of the promotion picked last. Offline, the message replaces the app's name
// until the next Reveal writes a name again.
void CrossAdsManager::LoadLinkGame() {
    if (engine::sdk::SdkSystem::Current().online())
        engine::sdk::UrlOpener::Open(input.gameUrl);
    else if (textGameName)
        textGameName->SetText("Connect Internet!");
}

ENGINE_REGISTER_COMPONENT(CrossAdsManager)

}  // namespace game
