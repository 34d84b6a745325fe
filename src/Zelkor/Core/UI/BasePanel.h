// The base of the framework's own panels, which are shown and hidden through a canvas group. Main thread only.
#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Zelkor::Core::UI {

// Flags, so that the states a move is allowed from form one value.
enum class PanelState { None = 0, Enter = 1, Exit = 2, Pause = 4, Resume = 8 };

constexpr PanelState operator|(PanelState a, PanelState b) {
    return PanelState{static_cast<int>(a) | static_cast<int>(b)};
}

namespace LayoutExtension {
// Shown and taking input, or neither.
void SetActive(Engine::CanvasGroup& group, bool active);
}  // namespace LayoutExtension

// A new panel is hidden, and may make any move.
class BasePanel : public Engine::Component {
public:
    // False, and nothing happens, when the state does not allow the move.
    bool Enter();
    bool Exit();
    bool Pause();
    bool Resume();

    bool CanEnter() const { return CanChangeState(PanelState::Exit); }
    bool CanExit() const { return CanChangeState(PanelState::Enter | PanelState::Resume); }
    bool CanPause() const { return CanExit(); }
    bool CanResume() const { return CanChangeState(PanelState::Pause); }
    bool CanChangeState(PanelState originalState) const { return (_state | originalState) == originalState; }
    PanelState CurrentPanelState() const { return _state; }

    void Read(Engine::Field fields) override;

    // By default those of the panel's own object.
    Engine::Ref<Engine::RectTransform> PanelRect;
    Engine::Ref<Engine::CanvasGroup> PanelGroup;
    Engine::Event<> OnEnterEvent, OnExitEvent, OnPauseEvent, OnResumeEvent;

protected:
    void Awake() override;

    virtual void OnEnter() { LayoutExtension::SetActive(*PanelGroup, true); }
    virtual void OnExit() { LayoutExtension::SetActive(*PanelGroup, false); }
    virtual void OnPause() { PanelGroup->blocksRaycasts = false; }
    virtual void OnResume() { PanelGroup->blocksRaycasts = true; }

private:
    bool Move(bool allowed, PanelState target, void (BasePanel::*action)(), const Engine::Event<>& event);

    PanelState _state = PanelState::None;
};

}  // namespace Zelkor::Core::UI
