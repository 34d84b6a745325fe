/*
 * Moves a panel between its states and shows or hides it through its canvas group. Enter, Exit,
 * Pause and Resume each hand their own check, hook and event to Move, where the state changes.
 * Awake fills in the references that the default hooks use, so it has to run before the first
 * move.
 */
#include "Zelkor/Core/UI/BasePanel.h"

namespace Zelkor::Core::UI {

void LayoutExtension::SetActive(Engine::CanvasGroup& group, bool active) {
    group.alpha = active ? 1 : 0;
    group.interactable = group.blocksRaycasts = active;
}

bool BasePanel::Enter() {
    return Move(CanEnter(), PanelState::Enter, &BasePanel::OnEnter, OnEnterEvent);
}
bool BasePanel::Exit() {
    return Move(CanExit(), PanelState::Exit, &BasePanel::OnExit, OnExitEvent);
}
bool BasePanel::Pause() {
    return Move(CanPause(), PanelState::Pause, &BasePanel::OnPause, OnPauseEvent);
}
bool BasePanel::Resume() {
    return Move(CanResume(), PanelState::Resume, &BasePanel::OnResume, OnResumeEvent);
}

void BasePanel::Read(Engine::Field fields) {
    fields("PanelRect", PanelRect);
    fields("PanelGroup", PanelGroup);
    OnEnterEvent += fields.Get<Engine::Action>("OnEnterEvent", nullptr);
    OnExitEvent += fields.Get<Engine::Action>("OnExitEvent", nullptr);
    OnPauseEvent += fields.Get<Engine::Action>("OnPauseEvent", nullptr);
    OnResumeEvent += fields.Get<Engine::Action>("OnResumeEvent", nullptr);
}

void BasePanel::Awake() {
    if (!PanelRect) PanelRect = GetComponent<Engine::RectTransform>();
    if (!PanelGroup) PanelGroup = Owner().Require<Engine::CanvasGroup>();
    LayoutExtension::SetActive(*PanelGroup, false);
}

bool BasePanel::Move(bool allowed, PanelState target, void (BasePanel::*action)(), const Engine::Event<>& event) {
    if (!allowed) return false;
    if (target == PanelState::Enter || target == PanelState::Resume) Owner().SetAsLastSibling();
    (this->*action)();
    // The hook has run under the old state; had it thrown, the state would stay and no event be
    // raised. Listeners come last, so they find the new state.
    _state = target;
    event();
    return true;
}

}  // namespace Zelkor::Core::UI
