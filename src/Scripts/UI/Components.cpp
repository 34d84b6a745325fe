/*
 * Ties the names of the game's UI components to their C++ classes, one RegisterComponent call for
 * each class.
 */
#include "Scripts/Components.h"

#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/CubeButton.h"
#include "Scripts/UI/Buttons/CubeToggle.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Scripts/UI/Home/HomeView.h"
#include "Scripts/UI/Home/ItemStarPopup.h"
#include "Scripts/UI/Hud/GameMainUI.h"
#include "Scripts/UI/Hud/GameSettingView.h"
#include "Scripts/UI/Hud/PropButtons.h"
#include "Scripts/UI/Panels/LocaleView.h"
#include "Scripts/UI/Panels/NoMoreMoveView.h"
#include "Scripts/UI/Panels/NoMoreStarView.h"
#include "Scripts/UI/Panels/PrivacyView.h"
#include "Scripts/UI/Panels/ScoreGuideView.h"
#include "Scripts/UI/Panels/SettingView.h"
#include "Scripts/UI/Panels/SpecialLevelViews.h"
#include "Scripts/UI/Panels/StartBannerView.h"
#include "Scripts/UI/Panels/VictoryBannerView.h"
#include "Scripts/UI/Panels/VictoryPanelView.h"
#include "Scripts/UI/Popup/AdLoadingPopup.h"
#include "Scripts/UI/Popup/Popover.h"
#include "Scripts/UI/Popup/PropLoading.h"
#include "Scripts/UI/Popup/ToastPopup.h"
#include "Scripts/UI/Popup/UIMask.h"
#include "Scripts/UI/Tool/TextOnACircleCurve.h"
#include "Scripts/UI/TransferMask.h"

namespace Quillmere::Scripts {

// The name is a literal of its own, not derived from the type, so renaming a class leaves its
// string as it was. Here each string equals its class name without the namespace, and no string
// occurs twice. A new component needs its header above and a line here. PressAnimation has no
// entry, because it is just the shared base of CloseButton, CubeButton and CubeToggle, and those
// are registered themselves. The entries follow the order of their names, apart from the last.
void RegisterGameUIComponents() {
    RegisterComponent<UI::AdLoadingPopup>("AdLoadingPopup");
    RegisterComponent<UI::AddBoltButton>("AddBoltButton");
    RegisterComponent<UI::CloseButton>("CloseButton");
    RegisterComponent<UI::CubeButton>("CubeButton");
    RegisterComponent<UI::CubeToggle>("CubeToggle");
    RegisterComponent<UI::DuangButton>("DuangButton");
    RegisterComponent<UI::GameMainUI>("GameMainUI");
    RegisterComponent<UI::GameSettingView>("GameSettingView");
    RegisterComponent<UI::GoalBar>("GoalBar");
    RegisterComponent<UI::GoldBar>("GoldBar");
    RegisterComponent<UI::HintButton>("HintButton");
    RegisterComponent<UI::HomeView>("HomeView");
    RegisterComponent<UI::ItemStarPopup>("ItemStarPopup");
    RegisterComponent<UI::LocaleContent>("LocaleContent");
    RegisterComponent<UI::LocaleView>("LocaleView");
    RegisterComponent<UI::NoMoreMoveView>("NoMoreMoveView");
    RegisterComponent<UI::NoMoreStarView>("NoMoreStarView");
    RegisterComponent<UI::Popover>("Popover");
    RegisterComponent<UI::PrivacyView>("PrivacyView");
    RegisterComponent<UI::PropLoading>("PropLoading");
    RegisterComponent<UI::ScoreGuideView>("ScoreGuideView");
    RegisterComponent<UI::SettingView>("SettingView");
    RegisterComponent<UI::SpecialEntryView>("SpecialEntryView");
    RegisterComponent<UI::SpecialQuitView>("SpecialQuitView");
    RegisterComponent<UI::StartBannerView>("StartBannerView");
    RegisterComponent<UI::ToastPopup>("ToastPopup");
    RegisterComponent<UI::TransferMask>("TransferMask");
    RegisterComponent<UI::UIMask>("UIMask");
    RegisterComponent<UI::UndoButton>("UndoButton");
    RegisterComponent<UI::VictoryBannerView>("VictoryBannerView");
    RegisterComponent<UI::VictoryPanelView>("VictoryPanelView");
    // The one class here from the Utilities namespace instead of UI; its registered name carries
    // no trace of that.
    RegisterComponent<Utilities::TextOnACircleCurve>("TextOnACircleCurve");
}

}  // namespace Quillmere::Scripts
