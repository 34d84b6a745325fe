#include "Engine/UI/UI.h"

#include "Engine/Text/WorldText.h"
#include "Engine/UI/BoxCollider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Gradient.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/TextInput.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

void RegisterUIComponents() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<ColliderRaycaster>("ColliderRaycaster");
    RegisterComponent<WorldText>("WorldText");
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<Gradient>("Gradient");
    RegisterComponent<Image>("Image");
    RegisterComponent<Label>("Label");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<PointerTrigger>("PointerTrigger");
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<SafeArea>("SafeArea");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Stack>("Stack");
    RegisterComponent<TextFit>("TextFit");
    RegisterComponent<TextInput>("TextInput");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<Unmask>("Unmask");
    RegisterComponent<UnmaskRaycastFilter>("UnmaskRaycastFilter");
}

}  // namespace Engine
