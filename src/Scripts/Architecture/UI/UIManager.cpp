/*
 * Keeps the open panels in a stack, where opening one pauses the top and closing one resumes the
 * new top. Push either enters an open single panel again or starts Load, which lists the type as
 * preloading until the panel has been entered and stacked. Pop takes the panel off the stack first
 * and leaves the rest to the callback of its Exit. The backdrop is worked out anew from the stack
 * and the preload list after these changes. A scene change empties all of this and cancels the
 * loads under way.
 */
#include "Scripts/Architecture/UI/UIManager.h"

#include <algorithm>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/UI/Popup/AdLoadingPopup.h"
#include "Scripts/UI/Popup/PropLoading.h"
#include "Scripts/UI/Popup/ToastPopup.h"
#include "Scripts/Util/BezierUtil.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

namespace {

Ref<Canvas> FindCanvas(const std::string& name) {
    GameObject* main = GameObject::Find("MainCanvas");
    GameObject* object = main ? main->FindChild("SafeArea/" + name) : nullptr;
    return object ? object->GetComponent<Canvas>() : nullptr;
}

// Types without a counter event give nullopt, and GetProp then posts nothing.
std::optional<EventID> CounterEvent(PropType type) {
    switch (type) {
        case PropType::Gold:
            return EventID::OnGoldUpdate;
        case PropType::Star:
            return EventID::OnLevelStarUpdate;
        case PropType::Bolt:
            return EventID::OnPropBoltUpdate;
        case PropType::Undo:
            return EventID::OnPropUndoUpdate;
        case PropType::Hint:
            return EventID::OnPropHintUpdate;
    }
    return std::nullopt;
}

}  // namespace

UIManager::UIManager() {
    SceneController::OnActiveSceneChanged() += {this, &UIManager::BindScene};
    // The event tells only of later changes, so the scene that is already active is bound here.
    BindScene();
}

void UIManager::BindScene() {
    LogUtils::PanelLog("update scene canvas");
    // Loads under way hold the old source's token and stop when they next check it; new loads take
    // theirs from the fresh source.
    std::exchange(_scene, {}).Cancel();
    _allPanelStack.clear();
    _preloadPanelStack.clear();
    _singlePanelDict.clear();
    BottomCanvas = FindCanvas("Bottom");
    PanelCanvas = FindCanvas("Panel");
    PopupCanvas = FindCanvas("Popup");
}

void UIManager::PushPanel(PanelType panelType, bool single, PanelCallback begin, PanelCallback end) {
    Push(panelType, *PanelCanvas, single, std::move(begin), std::move(end));
}

void UIManager::Push(PanelType panelType, Canvas& canvas, bool single, PanelCallback begin, PanelCallback end) {
    // This comes before the pause, since an ignored call must leave the top panel usable.
    if (single && std::ranges::count(_preloadPanelStack, panelType) > 0) return;
    if (PanelAny()) _allPanelStack.back()->Pause();

    if (single && _singlePanelDict.contains(panelType)) {
        BasePanel& panel = *_singlePanelDict.at(panelType);
        panel.Enter(panelType, std::move(begin), std::move(end));
        // If this panel is the top one, it was paused a few lines above and needs its input back.
        panel.Resume();
    } else {
        Load(panelType, canvas, single, std::move(begin), std::move(end));
    }
}

Task<> UIManager::Load(PanelType panelType, Ref<Canvas> canvas, bool single, PanelCallback begin, PanelCallback end) {
    // Taken before the first wait, so that it belongs to the scene in which the load was asked
    // for.
    const CancellationToken scene = _scene.Token();
    _preloadPanelStack.push_back(panelType);
    Ref<GameObject> object;
    Ref<BasePanel> panel;
    try {
        co_await LoadManager::InstantiateAsync(LoadAddress::Panel, EnumName(panelType), &canvas->Owner(),
                                               [&object](GameObject& loaded) { object = loaded; });
        // After a scene change the stack belongs to the new scene, so a late panel goes to the
        // handler below and is released.
        scene.ThrowIfCancelled();
        panel = object->GetComponent<BasePanel>();
        if (!panel) throw std::logic_error("尝试加载的不是弹窗");
        // The panel joins the stack only after Enter returns. One whose Enter throws is never
        // stacked, and IsOpen is still false while `begin` runs.
        panel->Enter(panelType, std::move(begin), std::move(end));
    } catch (...) {
        LoadManager::ReleaseGO(object);
        // After a scene change the lists have been cleared already, and an entry of this type
        // would belong to a load of the new scene.
        if (!scene.IsCancelled()) {
            StopLoading(panelType);
            // While another panel is still loading, the top one stays paused, as that panel is
            // about to cover it.
            if (PanelAny() && _preloadPanelStack.empty()) _allPanelStack.back()->Resume();
            UpdateBackdrop();
        }
        throw;
    }

    StopLoading(panelType);
    _allPanelStack.push_back(panel);
    if (single) _singlePanelDict[panelType] = panel;
    UpdateBackdrop();
}

void UIManager::StopLoading(PanelType panelType) {
    // Removes one entry only, because a panel that is not single may be loading several times at
    // once.
    const auto found = std::ranges::find(_preloadPanelStack, panelType);
    if (found != _preloadPanelStack.end()) _preloadPanelStack.erase(found);
}

bool UIManager::IsOpen(const BasePanel& panel) const {
    return std::ranges::count(_allPanelStack, &panel, &Ref<BasePanel>::Get) > 0;
}

bool UIManager::Pop(PanelCallback begin, PanelCallback end, bool release) {
    if (PanelAny()) return Pop(*_allPanelStack.back(), std::move(begin), std::move(end), release);
    UpdateBackdrop();
    return false;
}

bool UIManager::Pop(BasePanel& panel, PanelCallback begin, PanelCallback end, bool release) {
    // With nothing open this only refreshes the backdrop and returns false; the panel itself is
    // not touched.
    if (!PanelAny()) return Pop();
    if (!IsOpen(panel)) throw std::logic_error(panel.Owner().name + " not contained in stack");

    // The panel leaves the stack before Exit runs, so a callback that asks IsOpen gets false and
    // PopSelf does nothing. The back of the stack is then already the panel to resume.
    std::erase(_allPanelStack, Ref(panel));
    _singlePanelDict.erase(panel.Type());
    UpdateBackdrop();
    // Runs as the panel's EndAction, and so also fits a panel whose exit takes time. The release
    // comes last because `end` and OnRelease still use the panel.
    panel.Exit(std::move(begin), [this, end = std::move(end), release](BasePanel& closed) {
        if (PanelAny()) _allPanelStack.back()->Resume();
        UpdateBackdrop();
        end(closed);
        if (release) {
            closed.OnRelease();
            LoadManager::ReleaseGO(closed.Owner());
        }
    });
    return true;
}

// With three panels open, the upper two close without callbacks and the bottom one gets `begin`
// and `end`.
bool UIManager::PopAll(PanelCallback begin, PanelCallback end, bool release) {
    if (!PanelAny()) return false;
    while (_allPanelStack.size() > 1) Pop({}, {}, release);
    Pop(std::move(begin), std::move(end), release);
    return true;
}

void UIManager::UpdateBackdrop() {
    // It stays up for a panel that is on its way, so that the screen does not flash as one panel replaces another.
    const bool dimmed = PanelAny() || !_preloadPanelStack.empty();
    // A scene without the panel canvas, or a canvas without an image, has no backdrop to update.
    Image* backdrop = PanelCanvas ? PanelCanvas->GetComponent<Image>() : nullptr;
    if (!backdrop) return;
    backdrop->SetEnabled(dimmed);

    // Under the start banner alone it only stops taps, so that the nuts are seen to arrive.
    const bool clear = _allPanelStack.size() == 1 && _allPanelStack.front() &&
                       _allPanelStack.front()->Type() == PanelType::StartBanner;
    // Only a visible alpha is remembered. The 0 written for the start banner is skipped, so the
    // next panel gets the authored value back.
    if (backdrop->color.a > 0) _backdropAlpha = backdrop->color.a;
    backdrop->color.a = clear ? 0 : _backdropAlpha;
}

template <class View>
View& UIManager::Overlay(Ref<View>& view, std::string_view name) {
    // An empty reference means that the overlay has yet to be made; later calls use the same
    // instance.
    if (!view) view = LoadManager::InstantiateComponent<View>(LoadAddress::UI, name, &PopupCanvas->Owner());
    return *view;
}

void UIManager::Toast(std::string content) {
    Overlay(_toast, "Toast").ShowToast(std::move(content));
}

void UIManager::PropLoading(bool show) {
    // Hiding also makes the spinner if there is none yet.
    UI::PropLoading& spinner = Overlay(_loading, "PropLoading");
    if (show) {
        spinner.Show();
    } else {
        spinner.Hide();
    }
}

void UIManager::AdLoading(bool show, Action callback) {
    UI::AdLoadingPopup& cover = Overlay(_adLoading, "AdLoading");
    if (show) {
        cover.Show(std::move(callback));
    } else {
        cover.Hide(std::move(callback));
    }
}

bool UIManager::HasAdLoading() const {
    // Unlike AdLoading, asking does not create the cover.
    return _adLoading && _adLoading->Showing();
}

// Only the display is served here: the new amount is computed from the arguments, so 10 and 5 post
// 15, and no stock is changed. The post waits for the icon to land, so that the counter changes on
// arrival. The icon is released after `onComplete`.
void UIManager::GetProp(PropType type, int lastAmount, int addition, GameObject& propContent, Vec3 endPos,
                        float duration, Action onComplete) {
    propContent.SetParent(&PopupCanvas->Owner());
    const auto path = BezierUtil::GetRandomPoint(propContent.transform.Position(), endPos);
    Sequence()
        .Join(BezierUtil::DoCubicBezier(propContent, path, duration).SetEase(Ease::Linear))
        .OnComplete([=, icon = Ref(propContent)] {
            AudioManager::Instance().PlayStarGet();
            if (const auto id = CounterEvent(type)) GameEventHandler::Instance().PostEvent(*id, lastAmount + addition);
            onComplete();
            LoadManager::ReleaseGO(icon);
        });
}

}  // namespace Quillmere::Scripts
