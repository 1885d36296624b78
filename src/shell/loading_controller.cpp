// The fade routines; see loading_controller.h. Each runs its first step inside the call that
// starts it, then takes one step a frame.
#include "shell/loading_controller.h"

#include "platform/app/packages.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_image.h"
#include "shell/download_panel.h"
#include "shell/scene_names.h"

namespace hollowmere {

float LoadingController::Advance(float alpha, float frameTime, float speed) { return alpha + frameTime * speed; }

float LoadingController::panelAlpha() const { return panelImage_ ? panelImage_->color.a : -1; }

void LoadingController::SetAlpha(float alpha) {
    if (panelImage_) panelImage_->SetColor(platform::Color(0, 0, 0, alpha));
}

void LoadingController::Prepare() {
    panel->SetActive(true);
    panelImage_ = panel->GetComponent<platform::UiImage>();
    SetAlpha(1);
    BeforeFadeIn();
    fade_ = StartRoutine(FadeIn());
}

// Refused before Prepare and once a fade out has begun; otherwise the fade in, if still
// running, gives way.
bool LoadingController::BeginFadeOut() {
    if (!acceptsInput()) return false;
    leaving_ = true;
    StopRoutine(fade_);
    panel->SetActive(true);
    SetAlpha(0);
    BeforeFadeOut();
    return true;
}

bool LoadingController::FadeOutAndLoad(const std::string& sceneName) {
    if (!BeginFadeOut()) return false;
    fade_ = StartRoutine(FadeOutThenLoad(sceneName));
    return true;
}

bool LoadingController::FadeOutAndLoadInBackground(const std::string& sceneName) {
    if (!BeginFadeOut()) return false;
    fade_ = StartRoutine(FadeOutThenLoadInBackground(sceneName));
    return true;
}

bool LoadingController::FadeOutAndIn() {
    if (!BeginFadeOut()) return false;
    fade_ = StartRoutine(FadeOutThenIn());
    return true;
}

// --- routines ---

platform::Routine LoadingController::FadeIn() {
    float alpha = 0;
    SetAlpha(1 - alpha);
    co_await platform::NextFrame{};
    while (true) {
        alpha = Advance(alpha, platform::Time::deltaTime(), speed_);
        if (alpha >= 1) break;
        SetAlpha(1 - alpha);
        co_await platform::NextFrame{};
    }
    FinishFadeIn();
    panel->SetActive(false);
}

// Ends in the frame whose step reaches 1, without drawing that alpha.
platform::Routine LoadingController::FadeOut() {
    float alpha = 0;
    SetAlpha(alpha);
    co_await platform::NextFrame{};
    while (true) {
        alpha = Advance(alpha, platform::Time::deltaTime(), speed_);
        if (alpha >= 1) co_return;
        SetAlpha(alpha);
        co_await platform::NextFrame{};
    }
}

// The new scene takes over at the end of this frame, which is drawn with the last alpha below 1.
platform::Routine LoadingController::FadeOutThenLoad(std::string sceneName) {
    co_await FadeOut();
    co_await FetchSceneAssets(sceneName);
    if (abandoned_) {
        LoadAbandoned();
        co_await FadeBackIn();
        co_return;
    }
    platform::Runtime::Get().LoadScene(sceneName);
}

// The platform switches scenes when the load is done; the panel keeps its last alpha meanwhile.
platform::Routine LoadingController::FadeOutThenLoadInBackground(std::string sceneName) {
    co_await FadeOut();
    co_await FetchSceneAssets(sceneName);
    if (abandoned_) {
        LoadAbandoned();
        co_await FadeBackIn();
        co_return;
    }
    pendingLoad_ = platform::Runtime::Get().LoadSceneAsync(sceneName);
    while (!pendingLoad_->isDone) co_await platform::NextFrame{};
}

platform::Routine LoadingController::FadeOutThenIn() {
    co_await FadeOut();
    co_await FadeBackIn();
}

// Takes no frame when the package is there (always so on the desktop). Otherwise waits, with
// the download panel on the black panel, until it arrives or the player gives up on it.
platform::Routine LoadingController::FetchSceneAssets(std::string sceneName) {
    abandoned_ = false;
    std::string package = ScenePackage(sceneName);
    if (package.empty()) co_return;
    while (true) {
        platform::FetchPackage(package);
        platform::PackageStatus status = platform::PackageStatusOf(package);
        while (status.state == platform::PackageState::Loading) {
            ShowDownload()->ShowProgress(status.progress);
            co_await platform::NextFrame{};
            status = platform::PackageStatusOf(package);
        }
        if (status.state == platform::PackageState::Ready) break;
        DownloadPanel* download = ShowDownload();
        download->ShowFailure();
        while (download->choice() == DownloadPanel::Choice::None) co_await platform::NextFrame{};
        if (download->choice() == DownloadPanel::Choice::Back) {
            abandoned_ = true;
            break;
        }
    }
    if (download_) download_->object().SetActive(false);
}

DownloadPanel* LoadingController::ShowDownload() {
    if (!download_) {
        platform::SceneObject* made = platform::Runtime::Get().Instantiate(DownloadPanel::kPrefab, &panel->transform);
        download_ = made ? made->GetComponent<DownloadPanel>() : nullptr;
        if (!download_)
            platform::ExitWithContentError(platform::ContentError(std::string(DownloadPanel::kPrefab) +
                                                                  ": the root object carries no DownloadPanel"));
    }
    download_->object().SetActive(true);
    SetAlpha(1);  // the fade out stops a step short of black; the panel's sentence needs it black
    return download_;
}

// From black back into this scene as it was, taking input again.
platform::Routine LoadingController::FadeBackIn() {
    SetAlpha(1);
    co_await platform::NextFrame{};
    float alpha = 0;
    while (true) {
        alpha = Advance(alpha, platform::Time::deltaTime(), speed_);
        if (alpha >= 1) break;
        SetAlpha(1 - alpha);
        co_await platform::NextFrame{};
    }
    panel->SetActive(false);
    leaving_ = false;
}

namespace {

std::optional<std::string> PanelWithImage(platform::SceneObject* const& panel, const platform::LoadContext&) {
    if (!panel || panel->GetComponent<platform::UiImage>()) return std::nullopt;
    return "the fade panel '" + panel->name + "' carries no image";
}

}  // namespace

REGISTER_COMPONENT(LoadingController, platform::Component, FIELD(panel).Required().Check(PanelWithImage));

}  // namespace hollowmere
