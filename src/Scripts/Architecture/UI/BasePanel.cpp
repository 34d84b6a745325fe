/*
 * Carries a panel through its transitions: Enter and Exit store the caller's callbacks, then run
 * the begin and end hooks, which switch input and call them. BasePanel does both halves in one
 * call, while TweenBasePanel puts a bounce between the halves of Enter. Each transition raises a
 * counter, by which a bounce that was overtaken knows not to finish. UIManager relies on the end
 * callback of Exit to resume the next panel and release this one.
 */
#include "Scripts/Architecture/UI/BasePanel.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Architecture::UI {

void BasePanel::Read(Field fields) {
    fields("canvasGroup", canvasGroup);
    if (!canvasGroup) fields.Blame([&] { canvasGroup = Owner().Require<CanvasGroup>(); });
}

void BasePanel::Awake() {
    WaitForDynamicGroup();
}

void BasePanel::WaitForDynamicGroup() {
    Appear();
}

Task<> BasePanel::Appear() {
    // The token ends the wait if the panel is destroyed first, so that its canvas group is not
    // touched afterwards.
    co_await DelayFrames(2, DestroyToken());
    canvasGroup->alpha = 1;
}

void BasePanel::BeginEnter(PanelType type, PanelCallback begin, PanelCallback end) {
    ++_transitions;
    _panelType = type;
    // The last sibling is drawn over the others, so a panel that is entered again also comes to
    // the front.
    Owner().SetAsLastSibling();
    BeginAction = std::move(begin);
    EndAction = std::move(end);
    OnEnterBegin();
}

void BasePanel::Enter(PanelType type, PanelCallback begin, PanelCallback end) {
    BeginEnter(type, std::move(begin), std::move(end));
    OnEnterEnd();
}

void BasePanel::Exit(PanelCallback begin, PanelCallback end) {
    ++_transitions;
    BeginAction = std::move(begin);
    EndAction = std::move(end);
    OnExitBegin();
    OnExitEnd();
}

void BasePanel::OnRelease() {
    Tweens::Kill(*canvasGroup);
}

void BasePanel::PopSelf() {
    // Pop throws for a panel that is not in the stack while others are open, so the check makes a
    // repeated call harmless.
    if (UIManager::Instance().IsOpen(*this)) UIManager::Instance().Pop(*this);
}

void BasePanel::Pause() {
    SetInteractable(false);
    OnPause();
}

void BasePanel::Resume() {
    SetInteractable(true);
    OnResume();
}

void BasePanel::SetInteractable(bool interactable) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = interactable;
}

void BasePanel::OnEnterBegin() {
    LogUtils::PanelLog(Owner().name + " on enter begin");
    BeginAction(*this);
}

void BasePanel::OnEnterEnd() {
    SetInteractable(true);
    LogUtils::PanelLog(Owner().name + " on enter end");
    EndAction(*this);
}

void BasePanel::OnExitBegin() {
    // Input goes off before the callback runs, so a closing panel takes no more taps.
    SetInteractable(false);
    LogUtils::PanelLog(Owner().name + " on exit begin");
    BeginAction(*this);
}

void BasePanel::OnExitEnd() {
    EndAction(*this);
    LogUtils::PanelLog(Owner().name + " on exit end");
}

void TweenBasePanel::WaitForDynamicGroup() {
    BasePanel::WaitForDynamicGroup();
    GetTransform().localScale = {1.05f, 1.05f, 0};
}

void TweenBasePanel::Enter(PanelType type, PanelCallback begin, PanelCallback end) {
    BeginEnter(type, std::move(begin), std::move(end));
    // The number is read after BeginEnter has raised it. If this entry is 1 and an Exit during the
    // bounce makes it 2, the bounce ends without calling OnEnterEnd.
    Bounce(TransitionNumber());
}

Task<> TweenBasePanel::Bounce(int transition) {
    co_await Tweens::Scale(Owner(), {0.95f, 0.95f, 0}, 0.1f);
    co_await Tweens::Scale(Owner(), 1, 0.1f);
    // Closed meanwhile, it would take input again and run the exit's callback a second time.
    if (transition == TransitionNumber()) OnEnterEnd();
}

}  // namespace Quillmere::Scripts::Architecture::UI
