// Asks for a rating. Five stars lead to the store, fewer to the feedback mail. Main thread only.
#pragma once

#include <vector>

#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts::UI {

// After a rating it stays until the application is next paused or resumed, which is when the player has left for the
// store or the mail.
class ScoreGuideView final : public TweenBasePanel {
public:
    static constexpr int TopScore = 5;

    // 0 until the player chooses.
    int Score() const { return _score; }
    void SetScore(int score);

    void Read(Field fields) override;
    // "OnPointerEnter(N)", for the Nth star.
    void Expose(Bindings& bindings) override;

    // The faces: friendly, sad and delighted.
    Ref<GameObject> character1, character2, character3;
    // On the submit button: before a choice, for the mail and for the store.
    Ref<GameObject> icon1, icon2, icon3;
    // The lit stars, from the left.
    std::vector<Ref<GameObject>> stars;

private:
    void Awake() override;
    void Start() override;

    void SetFace(int score);
    void LightStars(int score);
    void SetButtonIcon(int score);
    void InactiveButton(bool gray);

    void OnSubmitClick();
    void OnCloseClick();
    void OnReFocus(bool focused);

    int _score = 0;
    Connection _reFocus;
};

}  // namespace Quillmere::Scripts::UI
