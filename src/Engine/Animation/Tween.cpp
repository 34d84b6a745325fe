/*
 * Builds tweens and forwards handle calls to the shared TweenState behind them. The factories end
 * in Custom, which registers a state with the player and gives it two callbacks: `begin` stores
 * the start value, `apply` writes the value for a given progress. Settings return a copy of the
 * handle over the same state, so calls can be chained. Sequences use the same state type and place
 * other tweens on it by start time.
 */
#include "Engine/Animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Animation/TweenState.h"

namespace Engine {

using Detail::TweenState;

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) _state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        _state->loops = count;
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetTarget(Object& target) const {
    if (IsActive()) _state->target = target;
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    if (IsActive()) _state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (IsActive()) _state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (IsActive()) _state->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (IsActive() && !_state->IsNested()) _state->paused = true;
}

void Tween::Play() const {
    // Needs no check for nesting: the player passes over nested tweens before it looks at
    // `paused`, so this changes nothing but what IsPlaying reports for them.
    if (IsActive()) _state->paused = false;
}

void Tween::Restart() const {
    if (IsActive() && !_state->IsNested()) _state->Restart();
}

void Tween::Kill() const {
    // Works without an activity check because ending only sets flags and can be repeated. The
    // player drops the state and releases its waiters later.
    if (_state) _state->End();
}

bool Tween::IsActive() const {
    return _state && _state->IsLive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}

Task<> Tween::AsTask() const {
    return _state ? _state->WhenEnded() : CompletedTask();
}

// Starts with no length, and Adopt stretches it as tweens come in. Linear, so that progress times
// duration is the plain time on the line.
Sequence::Sequence() : Tween(TweenState::Start(0, Ease::Linear)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The old end becomes the start that Join uses. After Append of 0.2 s and Append of 0.3 s,
    // `lastAppend` is 0.2; a Join of 0.5 s then starts at 0.2 and stretches the sequence to 0.7.
    _state->lastAppend = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    _state->Adopt(_state->lastAppend, tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A Join after an interval starts together with the interval, not after it.
    _state->lastAppend = _state->duration;
    _state->duration += std::max(seconds, 0.f);
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    // A tween of no length finishes in the step that reaches it, so its completion is the
    // callback's moment.
    return Append(Tweens::Custom(0, {}, {}).OnComplete(std::move(callback)));
}

namespace Tweens {
namespace {

Ease defaultEase = Ease::OutQuad;

Tween Turn(GameObject& object, float seconds, std::function<Quat()> get, std::function<void(Quat from, float t)> set) {
    // `begin` and `apply` are separate closures, so the start value lives in shared storage that
    // both hold.
    const auto from = std::make_shared<Quat>();
    return Custom(seconds, [=] { *from = get(); }, [=](float t) { set(*from, t); }).SetTarget(object);
}

Tween Punch(GameObject& object, Vec3& value, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto from = std::make_shared<Vec3>();
    // At least one swing, since the count is a divisor below. 10 swings a second over 0.25 s give
    // 2.
    const int swings = std::max(static_cast<int>(vibrato * seconds), 1);
    // With 2 swings, the first peak is at t = 0.25, where the fading factor is 0.75 / 0.75 = 1.
    // The next is at t = 0.75 on the other side, with 0.25 / 0.75, a third of the punch, times the
    // elasticity. At t = 1 the factor is 0, which brings the value back to its start.
    const auto apply = [=, &value](float t) {
        // Scaled so that the first swing reaches the whole punch.
        const float swing =
            std::sin(t * swings * std::numbers::pi_v<float>) * std::min((1 - t) / (1 - 0.5f / swings), 1.f);
        value = *from + punch * swing * (swing < 0 ? std::clamp(elasticity, 0.f, 1.f) : 1);
    };
    // Linear, because `apply` shapes the curve itself. The target matters here: `value` is held by
    // reference, and the tween has to end with the object that contains it.
    return Custom(seconds, [from, &value] { *from = value; }, apply).SetEase(Ease::Linear).SetTarget(object);
}

}  // namespace

void SetDefaultEase(Ease ease) {
    defaultEase = ease;
}

Tween Custom(float seconds, Action begin, Delegate<float> apply) {
    // The default ease is copied now, so a later SetDefaultEase leaves this tween as it is.
    auto state = TweenState::Start(seconds, defaultEase);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(std::move(state));
}

Tween Value(float from, float to, float seconds, Delegate<float> set) {
    return Custom(seconds, {}, [=](float t) { set(from * (1 - t) + to * t); });
}

Tween Move(GameObject& object, Vec3 to, float seconds) {
    Transform& pose = object.transform;
    return To(
        object, [&pose] { return pose.Position(); }, [&pose](Vec3 position) { pose.SetPosition(position); }, to,
        seconds);
}

Tween LocalMove(GameObject& object, Vec3 to, float seconds) {
    return To(object, object.transform.localPosition, to, seconds);
}

Tween LocalMoveX(GameObject& object, float to, float seconds) {
    return To(object, object.transform.localPosition.x, to, seconds);
}

Tween LocalMoveY(GameObject& object, float to, float seconds) {
    return To(object, object.transform.localPosition.y, to, seconds);
}

Tween Scale(GameObject& object, Vec3 to, float seconds) {
    return To(object, object.transform.localScale, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Rotate(GameObject& object, Vec3 degrees, float seconds) {
    Transform& pose = object.transform;
    return Turn(
        object, seconds, [&pose] { return pose.Rotation(); },
        [&pose, to = FromEuler(degrees)](Quat from, float t) { pose.SetRotation(glm::slerp(from, to, t)); });
}

Tween LocalRotate(GameObject& object, Vec3 degrees, float seconds) {
    Quat& rotation = object.transform.localRotation;
    return Turn(
        object, seconds, [&rotation] { return rotation; },
        [&rotation, to = FromEuler(degrees)](Quat from, float t) { rotation = glm::slerp(from, to, t); });
}

Tween PunchPosition(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, object.transform.localPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, object.transform.localScale, punch, seconds, vibrato, elasticity);
}

void Kill(const Object& target) {
    for (const auto& tween : TweenState::All()) {
        // Slots can be null while the player is in the middle of its walk. End leaves the list
        // itself alone, so it can be called during this loop.
        if (tween && !tween->IsNested() && tween->target && tween->target->Get() == &target) tween->End();
    }
}

int ActiveCount() {
    return static_cast<int>(std::ranges::count_if(
        TweenState::All(), [](const auto& tween) { return tween && !tween->IsNested() && tween->IsLive(); }));
}

}  // namespace Tweens
}  // namespace Engine
