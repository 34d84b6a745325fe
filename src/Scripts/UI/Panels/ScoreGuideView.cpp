/*
 * Collects a star rating and sends the player on by its value. The scene's pointer events reach
 * SetScore through the binding made in Expose, and SetScore redraws the face, stars and button.
 * OnSubmitClick first connects OnReFocus and then opens the store or the feedback mail, so the
 * next focus change closes the panel.
 */
#include "Scripts/UI/Panels/ScoreGuideView.h"

#include "Engine/Scene/Bindings.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/LifeCircleManager.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Scripts/Util/ExternalUtil.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::UI {
namespace {

void ReportClick(int result) {
    AnalysisManager::SendNormalEvent("rating_guide_click", {{"result", result}});
}

void ToGooglePlay() {
    ExternalUtil::OnOpenUrl(LinkSetting::Get()->storeUrl);
}

}  // namespace

void ScoreGuideView::Read(Field fields) {
    TweenBasePanel::Read(fields);
    fields.Require("character1", character1);
    fields.Require("character2", character2);
    fields.Require("character3", character3);
    fields.Require("icon1", icon1);
    fields.Require("icon2", icon2);
    fields.Require("icon3", icon3);
    fields.Require("stars", stars);
}

void ScoreGuideView::Expose(Bindings& bindings) {
    bindings.IntHandler("OnPointerEnter", {this, &ScoreGuideView::SetScore});
}

void ScoreGuideView::Awake() {
    // Score 4 and score 0 show the same face, so the panel opens friendly although no star is lit
    // and _score is still 0.
    SetFace(4);
    LightStars(0);
    InactiveButton(true);
    SetButtonIcon(0);

    auto& submitButton = Owner().Child("back/content/button").Require<DuangButton>();
    submitButton.OnClick += {this, &ScoreGuideView::OnSubmitClick};
    submitButton.Once = true;
    Owner().Child("back/close").Require<CloseButton>().OnClose += {this, &ScoreGuideView::OnCloseClick};
    TweenBasePanel::Awake();
}

void ScoreGuideView::Start() {
    AnalysisManager::SendNormalEvent("rating_guide_pv");
}

void ScoreGuideView::SetScore(int score) {
    // The exchange stores the new score and compares the old one in a single step. Moving from 0
    // to 3 redraws; a second 3 returns here.
    if (std::exchange(_score, score) == score) return;
    SetFace(score);
    LightStars(score);
    InactiveButton(false);
    SetButtonIcon(score);
}

void ScoreGuideView::SetFace(int score) {
    if (score < 0 || score > TopScore) return;
    // One face shows for each valid score: the first for 0 and 4, the second for 1 to 3, the third
    // for 5.
    character1->SetActive(score == 0 || score == 4);
    character2->SetActive(score >= 1 && score <= 3);
    character3->SetActive(score == TopScore);
}

void ScoreGuideView::LightStars(int score) {
    // Stars are counted from 0, so a score of 3 lights indices 0, 1 and 2.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < score);
}

void ScoreGuideView::SetButtonIcon(int score) {
    if (score < 0 || score > TopScore) return;
    icon1->SetActive(score == 0);
    // Scores 1 to 4 share the mail icon, matching the branches in OnSubmitClick.
    icon2->SetActive(score > 0 && score < TopScore);
    icon3->SetActive(score == TopScore);
}

void ScoreGuideView::InactiveButton(bool gray) {
    Owner().Child("back/content/button/graySurface").SetActive(gray);
}

void ScoreGuideView::OnSubmitClick() {
    AudioManager::Instance().PlayButtonClick();
    ReportClick(_score);
    // Without a rating the click is only reported, as 0; the focus handler is not connected and
    // nothing opens.
    if (_score == 0) return;

    // It replaces the connection of an earlier submit.
    _reFocus = LifeCircleManager::Instance().OnFocus.Connect({this, &ScoreGuideView::OnReFocus});
    auto& user = Data::GameArchives::GetConfig<Data::GameConfigs::UserConfig>();
    if (_score == TopScore) {
        // Only the top score sets this mark; lower ratings leave UserConfig unchanged and pass the
        // highest normal level to the feedback.
        user.SetScoreGuide();
        ToGooglePlay();
    } else {
        ExternalUtil::OnFeedback(user.MaxNormalLevel());
    }
}

void ScoreGuideView::OnCloseClick() {
    if (!BeginClose()) return;
    PopSelf();
    // Reports 0 even if stars were chosen, so a close gives the same result as a submit without a
    // rating.
    ReportClick(0);
}

void ScoreGuideView::OnReFocus(bool /*focused*/) {
    // The flag is ignored, so losing focus counts as much as gaining it. BeginClose keeps a second
    // change from popping again once the panel is closing.
    if (!BeginClose()) return;
    LogUtils::PanelLog(Owner().name + " in focus, try to pop");
    PopSelf();
}

}  // namespace Quillmere::Scripts::UI
