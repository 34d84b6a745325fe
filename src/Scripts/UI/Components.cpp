#include "Scripts/Components.h"

#include "Scripts/UI/Popup/AdLoadingPopup.h"
#include "Scripts/UI/Popup/Popover.h"
#include "Scripts/UI/Popup/PropLoading.h"
#include "Scripts/UI/Popup/ToastPopup.h"
#include "Scripts/UI/Popup/UIMask.h"
#include "Scripts/UI/Tool/TextOnACircleCurve.h"
#include "Scripts/UI/TransferMask.h"

namespace Quillmere::Scripts {

void RegisterGameUIComponents() {
    RegisterComponent<UI::AdLoadingPopup>("AdLoadingPopup");
    RegisterComponent<UI::Popover>("Popover");
    RegisterComponent<UI::PropLoading>("PropLoading");
    RegisterComponent<UI::ToastPopup>("ToastPopup");
    RegisterComponent<UI::TransferMask>("TransferMask");
    RegisterComponent<UI::UIMask>("UIMask");
    RegisterComponent<Utilities::TextOnACircleCurve>("TextOnACircleCurve");
}

}  // namespace Quillmere::Scripts
