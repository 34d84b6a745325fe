// Grants a won level's star, and offers the next level or the way home. Main thread only.
#pragma once

#include "Engine/UI/Label.h"
#include "Scripts/Architecture/UI/BasePanel.h"
#include "Scripts/UI/Buttons/DuangButton.h"

namespace Quillmere::Scripts::UI {

// The star is stored as the panel is made; its counter shows the old amount until the star has flown there. The buttons
// do nothing for the first 1.5 s, and after that only the first choice counts.
class VictoryPanelView final : public BasePanel {
public:
    void Read(Field fields) override;
    // "UpdateTitle", for the entrance animation.
    void Expose(Bindings& bindings) override;

    Ref<RectTransform> starRect;
    // The first guide finds it by the name "homeButton", and its picture by the name "homeB03".
    Ref<Button> homeButton;
    Ref<DuangButton> nextButton;
    // The layers of the title.
    Ref<Label> titleShadow;
    Ref<Label> titleOutline;
    Ref<Label> titleFront;
    Ref<RectTransform> starEndPos;
    Ref<Label> starAmount;

private:
    void Awake() override;
    void OnDestroy() override;

    Task<> BindButtons();
    void UpdateTitle();
    void UpdateStarAmount(int amount);

    void OnClickNext();
    void DoCollectStar(Action onLanded);
    Task<> ToNext();

    void OnClickHome();
    void ActiveScene();

    int _lastStarAmount = 0;
};

}  // namespace Quillmere::Scripts::UI
