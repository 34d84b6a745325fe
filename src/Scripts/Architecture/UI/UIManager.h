// The stack of open panels, and the overlays above them. Main thread only.
//
// It works on the canvases "SafeArea/Bottom", "SafeArea/Panel" and "SafeArea/Popup" under the active scene's
// "MainCanvas", and forgets its panels, without closing them, when the scene changes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/UI/Canvas.h"
#include "Scripts/Architecture/Singleton.h"
#include "Scripts/Architecture/UI/BasePanel.h"
#include "Scripts/Data/Models/PropType.h"

namespace Quillmere::Scripts {

namespace UI {
class AdLoadingPopup;
class PropLoading;
class ToastPopup;
}  // namespace UI

class UIManager : public Singleton<UIManager> {
public:
    // Pauses the top panel and opens "Panel/NAME" in a later frame. A `single` panel is not opened twice: while it
    // loads the call is ignored, and once open it enters again, keeping its place in the stack.
    // When a panel fails to load, the error is logged and the top panel resumes.
    void PushPanel(PanelType panelType, bool single = false, PanelCallback begin = {}, PanelCallback end = {});
    void Push(PanelType panelType, Canvas& canvas, bool single, PanelCallback begin = {}, PanelCallback end = {});

    // Each is false when no panel is open. `end` runs after the new top has resumed, and before the release.
    bool Pop(PanelCallback begin = {}, PanelCallback end = {}, bool release = true);
    // Throws logic_error when other panels are open but this one is not.
    bool Pop(BasePanel& panel, PanelCallback begin = {}, PanelCallback end = {}, bool release = true);
    // From the top down. The callbacks are for the last.
    bool PopAll(PanelCallback begin = {}, PanelCallback end = {}, bool release = true);

    bool PanelAny() const { return !_allPanelStack.empty(); }
    bool IsOpen(const BasePanel& panel) const;
    // Bottom first.
    const std::vector<Ref<BasePanel>>& AllPanelStack() const { return _allPanelStack; }
    // Asked for, but not yet open.
    const std::vector<PanelType>& PreloadPanelStack() const { return _preloadPanelStack; }
    const std::map<PanelType, Ref<BasePanel>>& SinglePanelDict() const { return _singlePanelDict; }

    // Each overlay is made at its first use in a scene.
    void Toast(std::string content);
    void PropLoading(bool show);
    // `callback` runs once the cover is fully up, or down.
    void AdLoading(bool show, Action callback = {});
    bool HasAdLoading() const;

    // Flies `propContent` to `endPos`, announces the counter's new amount there, and releases the icon.
    void GetProp(PropType type, int lastAmount, int addition, GameObject& propContent, Vec3 endPos, float duration,
                 Action onComplete = {});

    Ref<Canvas> BottomCanvas;
    // Its image is the backdrop, enabled while a panel is open.
    Ref<Canvas> PanelCanvas;
    Ref<Canvas> PopupCanvas;

private:
    friend Singleton;
    UIManager();

    void BindScene();
    Task<> Load(PanelType panelType, Ref<Canvas> canvas, bool single, PanelCallback begin, PanelCallback end);
    void StopLoading(PanelType panelType);
    void UpdateBackdrop();
    template <class View>
    View& Overlay(Ref<View>& view, std::string_view name);

    std::vector<Ref<BasePanel>> _allPanelStack;
    std::vector<PanelType> _preloadPanelStack;
    std::map<PanelType, Ref<BasePanel>> _singlePanelDict;
    CancellationSource _scene;
    float _backdropAlpha = 0;  // As authored.

    Ref<UI::ToastPopup> _toast;
    Ref<UI::PropLoading> _loading;
    Ref<UI::AdLoadingPopup> _adLoading;
};

}  // namespace Quillmere::Scripts
