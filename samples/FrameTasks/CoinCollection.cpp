/*
 * Spawns coins scattered around a start object and sends them to an end object that bumps as they
 * land. CollectCoins fills the shared coin list, waits for the punches, and then launches the
 * flights, each of which ends by asking for a bump.
 */
#include "samples/FrameTasks/CoinCollection.h"

#include "Engine/Core/Random.h"

namespace Samples::FrameTasks {

using namespace Engine;

void CoinCollection::Read(Field fields) {
    fields.Require("coin", _coin);
    fields.Require("coinStart", _coinStart);
    fields.Require("coinEnd", _coinEnd);
    fields("amount", _amount);
    fields("duration", _duration);
    fields("horizontalMin", _scatter.min.x);
    fields("horizontalMax", _scatter.max.x);
    fields("verticalMin", _scatter.min.y);
    fields("verticalMax", _scatter.max.y);
}

Task<> CoinCollection::CollectCoins() {
    const Vec3 start = _coinStart->transform.Position();
    for (int i = 0; i < _amount; ++i) {
        GameObject& coin = _coin->Instantiate(_coinStart.Get());
        coin.transform.SetPosition({start.x + Random::Range(_scatter.min.x, _scatter.max.x),
                                    start.y + Random::Range(_scatter.min.y, _scatter.max.y), 0});
        _punchTasks.push_back(Engine::Tweens::PunchPosition(coin, {0, 30, 0}, 0).AsTask());
        _coins.emplace_back(coin);
    }
    co_await WhenAll(_punchTasks);
    co_await MoveCoinTask();
}

Task<> CoinCollection::MoveCoinTask() {
    for (int i = 0; i < _amount; ++i) {
        // Not awaited, so flights overlap: of 5 coins the last leaves about 0.2 s after the first,
        // however long each one flies.
        MoveCoinTask(_coins[i]);
        co_await Delay(0.05, DestroyToken());
    }
}

Task<> CoinCollection::MoveCoinTask(Ref<GameObject> coin) {
    co_await Engine::Tweens::Move(*coin, _coinEnd->transform.Position(), _duration).SetEase(Ease::InBack);
    co_await ReactToCollection();
}

Task<> CoinCollection::ReactToCollection() {
    // Coins land about 0.05 s apart and a bump lasts 0.1 s, so the second coin usually finds it
    // running.
    if (_coinReactionTween.IsActive()) co_return;
    _coinReactionTween = Engine::Tweens::PunchScale(*_coinEnd, Vec3(0.5f), 0.1f);
    co_await _coinReactionTween;
}

}  // namespace Samples::FrameTasks
