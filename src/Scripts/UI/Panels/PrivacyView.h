// The welcome at the first start, which holds the game back until its terms are accepted. Main thread only.
#pragma once

#include <memory>

#include "Engine/UI/Label.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Architecture/UI/BasePanel.h"
#include "Zelkor/Analysis/IPrivacy.h"

namespace Quillmere::Scripts::UI {

// The first link of its text opens the terms of service, the second the privacy policy.
class PrivacyView final : public TweenBasePanel, public IPointerClickHandler {
public:
    // `onComplete` runs once, when the player has accepted.
    void Init(Action onComplete);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override;
    void OnDestroy() override;
    Task<> OnAccept();

    Ref<Label> _privacyContent;
    std::shared_ptr<Zelkor::Analysis::IPrivacy> _privacy;
    Action _onComplete;
};

}  // namespace Quillmere::Scripts::UI
