/*
 * Answers the engine's pause and resume calls: OnFocus listeners hear first, then analytics and
 * OnFocusHasAd follow, and last the archives are saved. IsAdPause picks the branch in both
 * reports, so an advertisement's pause sends no app_quit and its resume no app_open.
 */
#include "Scripts/Architecture/LifeCircleManager.h"

#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

namespace {

using Data::Collections::GameSettings::IsAdPause;

Ref<LifeCircleManager> instance;

}  // namespace

LifeCircleManager& LifeCircleManager::Instance() {
    return *instance;
}

void LifeCircleManager::Awake() {
    instance = this;
    Owner().KeepAcrossScenes();
}

void LifeCircleManager::OnApplicationPause(bool paused) {
    OnFocus(!paused);
    LogUtils::ToolLog("on focus - " + Strings::ToText(!paused));
    if (paused) {
        ReportPause();
    } else {
        ReportResume();
    }
    Data::GameArchives::SaveArchives();
}

void LifeCircleManager::ReportPause() {
    if (IsAdPause) {
        LogUtils::ApplicationLog("pause in ad");
    } else {
        AnalysisManager::SendNormalEvent("app_quit");
        LogUtils::ApplicationLog("pause no ad");
    }
}

void LifeCircleManager::ReportResume() {
    if (IsAdPause) {
        OnFocusHasAd(true);
        LogUtils::ApplicationLog("focus in ad");
        // Cleared on the resume, not on the pause, because both reports of one advertisement must
        // see it; the next pause then counts as an ordinary one unless the flag is set again.
        IsAdPause = false;
    } else {
        AnalysisManager::SendNormalEvent("app_open", {{"open_scene", "icon"}});
        OnFocusHasAd(false);
        LogUtils::ApplicationLog("focus no ad");
    }
}

}  // namespace Quillmere::Scripts
