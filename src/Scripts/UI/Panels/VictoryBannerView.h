// The cheer and the fireworks after a win. It makes way for the victory panel by itself. Main thread only.
#pragma once

#include <vector>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts::UI {

// One rocket.
struct Fireworks {
    void Read(Field fields);
    // Sends the trail from the start to the end, and bursts there.
    Task<> Play(CancellationToken token) const;

    Ref<ParticleSystem> firework;
    Ref<ParticleSystem> glow;
    Ref<ParticleSystem> trail;
    // In seconds: before it rises, and on its way.
    float delay = 0;
    float duration = 0;
    Ref<GameObject> startPoint;
    Ref<GameObject> endPoint;
};

class VictoryBannerView final : public BasePanel {
public:
    void Read(Field fields) override;

    Ref<Label> localeText;
    // In seconds.
    float showDuration = 0;
    std::vector<Fireworks> fireworksList;

private:
    void Awake() override;
    // Plays the fireworks, whose points have their places by now.
    void Start() override;
    Task<> CloseAsync();
    void ToVictory();
};

}  // namespace Quillmere::Scripts::UI
