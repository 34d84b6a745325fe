/*
 * Runs the boot sequence in three steps: libraries and loader first, then archives and start-up
 * records, then the terms. Loading begins in ToLoading, which is reached directly when the welcome
 * has been passed and otherwise through the privacy panel. From there the loader and the progress
 * bar run side by side and meet through _loadComplete, which the loader's callback sets and the
 * bar's second half waits for. Once the bar is full the transfer mask closes, and only then is the
 * loaded scene activated, so the switch happens behind the mask.
 */
#include "Scripts/Logic/GameStart/GameStart.h"

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Wait.h"
#include "Engine/UI/UITweens.h"
#include "Foundation/Runtime.Environment/VeltraRuntime.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Timer/GoldTimer.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Data/GameConfigs/VersionConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/Guide/GuideActions.h"
#include "Scripts/UI/Panels/PrivacyView.h"
#include "Scripts/UI/TransferMask.h"
#include "Scripts/Util/LogUtils.h"
#include "Scripts/Util/NotificationUtil.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace Quillmere::Scripts {
namespace {

using Data::GameArchives::GetConfig;
using Data::GameConfigs::UserConfig;
using Data::GameConfigs::VersionConfig;
using Foundation::Loader::ModuleLoader;
namespace GameSettings = Data::Collections::GameSettings;

// Logging is off in production and on in every other environment. The change is logged before the
// switch, so a move to production can still appear in the log.
void OnEnvironmentChanged(Runtime::Environment from, Runtime::Environment to) {
    Log::Info(fmt::format("Environment changed from {} to {}", EnumName(from), EnumName(to)));
    Log::SetEnabled(to != Runtime::Environment::Production);
}

// Stores the running version as both the installed and the current one. The next start with the
// same version therefore matches in CheckUpgrade and changes nothing.
void RecordFirstOpen() {
    const std::string& version = Application::Info().version;
    GetConfig<UserConfig>().SetFirstOpen();
    AnalysisManager::SendNormalEvent("app_first_open", {{"app_version", version}});
    AnalysisManager::SetUserProperty("max_start_level", "1");
    GetConfig<VersionConfig>().SetInstallVersion(version);
    GetConfig<VersionConfig>().SetCurrentVersion(version);
    LogUtils::ApplicationLog("app install version is " + version);
}

void CheckUpgrade() {
    const std::string& version = Application::Info().version;
    auto& config = GetConfig<VersionConfig>();
    const std::string installed = config.InstallVersion();
    const std::string current = config.CurrentVersion();
    LogUtils::ApplicationLog(fmt::format("app install version is {}, current version sign in {}", installed, current));
    if (installed == version || current == version) {
        LogUtils::ApplicationLog(
            fmt::format("real current version is {}, because first install or checked upgrade logic, return", version));
    } else {
        config.SetCurrentVersion(version);
    }
}

}  // namespace

void GameStart::Read(Field fields) {
    fields.Require("inGameDebug", inGameDebug);
    fields.Require("progressImageRect", progressImageRect);
    fields.Require("endProgressWidth", endProgressWidth);
    fields("firstHalfDuration", firstHalfDuration);
    fields("secondHalfDuration", secondHalfDuration);
}

// The order matters: InitLibraries builds the loader that ToLoading starts, and InAppLogic
// registers the archives from which HandlePrivacy reads the user's config.
void GameStart::Start() {
    InitLibraries();
    InAppLogic();
    HandlePrivacy();
}

void GameStart::InitLibraries() {
    Runtime::VeltraRuntime::Install();
    Runtime::VeltraRuntime::OnChangedEvent() += &OnEnvironmentChanged;
    // Has to be set before the two checks of IsDebugPackage, the one below and the one in
    // InitLoadModule.
    GameSettings::SetIsDebugPackage(Runtime::VeltraRuntime::IsDebugPackage());
    if (!GameSettings::IsDebugPackage()) inGameDebug->Destroy();
    InitLoadModule();
    AdManager::Initialize();
    Application::SetTargetFrameRate(60);
}

// Builds the loader without starting it, since nothing may load before the terms are accepted. The
// scene module is also kept in a member, because ActiveStartScene needs it after the loader has
// finished.
void GameStart::InitLoadModule() {
    _sceneModule = std::make_shared<SceneLoadModule>();
    _loader = ModuleLoader::WithConfig()
                  .After(std::make_shared<ExperimentModule>())
                  .After(std::make_shared<DataLoadModule>())
                  .After(_sceneModule)
                  .Build();
    if (GameSettings::IsDebugPackage()) ModuleLoader::SetDebugLog(true);
    // Only raises a flag. Loading may end before or after the bar's first half, and the flag
    // covers both cases.
    _loader->CompletedCallback += {this, [this] { _loadComplete = true; }};
}

void GameStart::InAppLogic() {
    // Comes before the first GetConfig, because the configs read below belong to the archives.
    Data::GameArchives::RegisterArchives();
    // A start sends either "app_first_open" or "app_init", not both.
    if (GetConfig<UserConfig>().IsFirstOpen()) {
        RecordFirstOpen();
    } else {
        AnalysisManager::SendNormalEvent("app_init");
        CheckUpgrade();
    }
    const bool privacyOptions = VeltraMediation::Core::OrbelleMediation::UmpPrivacyOptionsRequired();
    LogUtils::ApplicationLog("ump privacy required is " + Strings::ToText(privacyOptions));
    Languages::Library::GlobalState::Instance().SetLocaleLanguage(GetConfig<UserConfig>().LocaleLanguage());
    NotificationUtil::RegisterNotifications();
    AnalysisMediation::RestartInitializationSign = true;
    AnalysisMediation::WinInitializationSign = true;
    GoldTimer::InitGoldTimer();
    Logic::Guide::RegisterFirstTimeGuides();
}

// Goes on to loading at once or hands ToLoading to the privacy panel as its callback. In the
// second case loading starts only when the panel calls it.
void GameStart::HandlePrivacy() {
    if (GetConfig<UserConfig>().IsPassWelcome()) return ToLoading();
    const auto init = [this](BasePanel& panel) {
        // The cast to a reference throws if the panel pushed for this type is not a PrivacyView.
        dynamic_cast<UI::PrivacyView&>(panel).Init({this, &GameStart::ToLoading});
    };
    UIManager::Instance().PushPanel(PanelType::Privacy, false, {this, init});
}

void GameStart::ToLoading() {
    _loader->Start();
    LoadTween();
}

// Only the width is animated; the height is read once and kept. With an endProgressWidth of 500
// the bar runs to 300, waits there for the loader, and then runs to 500.
Task<> GameStart::LoadTween() {
    const float height = progressImageRect->SizeDelta().y;
    co_await Tweens::SizeDelta(*progressImageRect, {0.6f * endProgressWidth, height}, firstHalfDuration);
    // Returns to the second half as soon as the flag is up, so a load that ended during the first
    // half adds no noticeable wait. The token ties the wait to the life of this component.
    co_await WaitUntil([this] { return _loadComplete; }, DestroyToken());
    co_await Tweens::SizeDelta(*progressImageRect, {endProgressWidth, height}, secondHalfDuration);
    // Subscribed before the transfer starts, so that its end cannot be missed.
    UI::TransferMask::Instance().OnTransferInEnd += {this, &GameStart::ActiveStartScene};
    UI::TransferMask::Instance().TransferIn();
}

void GameStart::ActiveStartScene() {
    _sceneModule->ActiveScene();
    // The mask is shared, so without this a later transfer would activate the start scene again.
    UI::TransferMask::Instance().OnTransferInEnd -= {this, &GameStart::ActiveStartScene};
}

}  // namespace Quillmere::Scripts
