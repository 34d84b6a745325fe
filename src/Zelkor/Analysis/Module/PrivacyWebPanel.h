// The bar of buttons under a legal page. Main thread only.
#pragma once

#include "Engine/UI/Button.h"
#include "Zelkor/Analysis/Setting/AnalysisSetting.h"
#include "Zelkor/Core/UI/BasePanel.h"

namespace Zelkor::Analysis::Module {

// Its object also carries a CanvasScaler.
class PrivacyWebPanel final : public Core::UI::BasePanel, public IPrivacyWeb {
public:
    void Read(Engine::Field fields) override;

    void Init(const Setting::PrivacySetting& setting);
    // Shows the bar that goes with the document.
    void ChangeStyle(PrivacyAgreementType type);
    void ToStyleDefaultAgree() { ShowBar(PrivacyType::DefaultAgree); }
    void ToStyleAgreeOrRefuse() { ShowBar(PrivacyType::AgreeOrRefused); }

    // The screen pixels that the page must leave free at the bottom.
    int BarHeight() const;

private:
    void ShowBar(PrivacyType style);
    void Listen(const Engine::Ref<Engine::Button>& button, const Engine::Event<>& answer);

    PrivacyType _privacyType = PrivacyType::DefaultAgree;

    Engine::Ref<Engine::RectTransform> _defaultAgreeButtonContainer;
    Engine::Ref<Engine::Button> _defaultAgreeCloseButton;

    Engine::Ref<Engine::RectTransform> _agreeOrRefuseButtonContainer;
    Engine::Ref<Engine::Button> _agreeButton;
    Engine::Ref<Engine::Button> _refuseButton;
    Engine::Ref<Engine::Button> _agreeOrRefusedCloseButton;
};

}  // namespace Zelkor::Analysis::Module
