// The bases of the panels that UIManager opens and closes. Main thread only.
//
// A panel's template has a CanvasGroup with alpha 0: it appears two frames after its creation, once laid out.
#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Data/Models/PanelType.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

namespace Architecture::UI {

class BasePanel;
using PanelCallback = Delegate<BasePanel&>;

// Opens and closes at once. Overrides of Read and Awake call these too.
class BasePanel : public Component {
public:
    // `begin` runs at the start of the transition and `end` at its end. Their exceptions end the transition.
    virtual void Enter(PanelType type, PanelCallback begin, PanelCallback end);
    virtual void Exit(PanelCallback begin, PanelCallback end);
    // Before the object is released.
    virtual void OnRelease();

    // A paused panel stays visible, but takes no input.
    void Pause();
    void Resume();
    void SetInteractable(bool interactable);

    // As it was last entered.
    PanelType Type() const { return _panelType; }

    void Read(Field fields) override;

    // By default the one on the panel's own object.
    Ref<CanvasGroup> canvasGroup;
    // Of the latest transition.
    PanelCallback BeginAction;
    PanelCallback EndAction;

protected:
    void Awake() override;
    virtual void WaitForDynamicGroup();

    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnEnterBegin();
    virtual void OnEnterEnd();
    virtual void OnExitBegin();
    virtual void OnExitEnd();

    // True only the first time. Buttons stay live while they answer a press, so each action that closes the panel
    // asks first.
    [[nodiscard]] bool BeginClose() { return !std::exchange(_closing, true); }
    // Closes and releases this panel, wherever it is in the stack. Does nothing once it has left.
    void PopSelf();

    // All of Enter up to and including OnEnterBegin.
    void BeginEnter(PanelType type, PanelCallback begin, PanelCallback end);
    // Changes with every Enter and Exit, so that a slow transition can tell when another has overtaken it.
    int TransitionNumber() const { return _transitions; }

private:
    Task<> Appear();

    PanelType _panelType{};
    int _transitions = 0;
    bool _closing = false;
};

// Opens with a bounce of 0.2 s.
class TweenBasePanel : public BasePanel {
public:
    void Enter(PanelType type, PanelCallback begin, PanelCallback end) override;

protected:
    void WaitForDynamicGroup() override;

private:
    Task<> Bounce(int transition);
};

}  // namespace Architecture::UI

using Architecture::UI::BasePanel;
using Architecture::UI::PanelCallback;
using Architecture::UI::TweenBasePanel;

}  // namespace Quillmere::Scripts
