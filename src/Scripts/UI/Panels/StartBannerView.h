// The banner that names a level as it starts. Main thread only.
#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Scripts/Architecture/UI/BasePanel.h"
#include "Scripts/Data/Models/LevelMode.h"

namespace Quillmere::Scripts::UI {

// Unlike the other panels it is authored visible: it starts above the screen.
class StartBannerView final : public BasePanel {
public:
    // `index` is the level's number, from 1.
    void Init(int index, LevelMode mode);
    // Drops in, waits, falls out and closes. Then `onComplete` runs.
    Task<> EnterAnim(Action onComplete);
    void Close();

    void Read(Field fields) override;

    // In seconds.
    float enterDuration = 0.2f;
    float bounceDuration = 0.3f;
    float waitDuration4 = 0.66f;
    float exitDuration = 0.3f;

private:
    void Awake() override;
    void EnterAudio();

    Ref<Label> _bannerLevelIndex;
    Ref<RectTransform> _bannerContent;
    Ref<ParticleSystem> _shineParticle;
    Ref<ParticleSystem> _starParticle;
};

}  // namespace Quillmere::Scripts::UI
