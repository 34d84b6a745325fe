// Awaiting tweens: coins scatter, and then fly one after another into a counter that bumps.
#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Template.h"

namespace Samples::FrameTasks {

class CoinCollection final : public Engine::Component {
public:
    void Read(Engine::Field fields) override;

    // Ends when the last coin has set off.
    Engine::Task<> CollectCoins();
    // Does nothing while the counter is still bumping.
    Engine::Task<> ReactToCollection();
    void SetCoins(int) {}

private:
    Engine::Task<> MoveCoinTask();
    Engine::Task<> MoveCoinTask(Engine::Ref<Engine::GameObject> coin);

    std::shared_ptr<const Engine::Template> _coin;
    Engine::Ref<Engine::GameObject> _coinStart, _coinEnd;
    int _amount = 0;
    float _duration = 0;
    Engine::Rect _scatter;

    std::vector<Engine::Ref<Engine::GameObject>> _coins;
    std::vector<Engine::Task<>> _punchTasks;
    Engine::Tween _coinReactionTween;
};

}  // namespace Samples::FrameTasks
