// Values that move over game time. Main thread only.
//
//     co_await Tweens::Scale(button, 0.9f, 0.06f);
//     Sequence().Append(Tweens::Move(nut, top, 0.2f)).AppendCallback({this, &Bolt::Land}).SetDelay(0.1f);
//
// A tween plays by itself from the next Tweens phase, reads its start value when it begins, and ends with its target.
// Any callback may kill any tween or destroy any object. An exception is logged and ends only that callback.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

namespace Detail {
class TweenState;
}

enum class LoopType { Restart, Yoyo };

// A handle; dropping it stops nothing. On an empty handle, or once the tween has ended, every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    // Settings, to be made before the tween begins.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Inside a sequence, Forever counts as once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // What Tweens::Kill finds it by, and what it ends with.
    Tween SetTarget(Object& target) const;
    // After the delay, before the start value is read.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    // A tween inside a sequence follows the sequence, and ignores Pause, Play and Restart.
    void Pause() const;
    void Play() const;
    // Goes back to the start values and plays.
    void Restart() const;
    // Stops where it is, without the completion callback.
    void Kill() const;

    // Neither completed nor killed. A paused tween is active.
    bool IsActive() const;
    bool IsPlaying() const;

    // Ends in the Tweens phase after the tween completes or is killed. Cancelled if its target is gone by then.
    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;
    std::shared_ptr<Detail::TweenState> _state;
};

// Tweens and callbacks on one time line. It takes over tweens that have not begun, and is killed when one of their
// targets is destroyed. Constructing one starts it, so keep a sequence in a Tween member.
class Sequence : public Tween {
public:
    Sequence();

    // At the end of everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

namespace Tweens {

// For the tweens made from now on; OutQuad at first. Sequences are linear.
void SetDefaultEase(Ease ease);

// Give these two a target unless `set` ends with its owner and the tween is finite.
Tween Value(float from, float to, float seconds, Delegate<float> set);
// `begin` runs once, when the tween begins; `apply` gets the eased progress from 0 to 1.
Tween Custom(float seconds, Action begin, Delegate<float> apply);

// Moves what `get` reads and `set` writes: a float, a vector or a Color.
template <class T, class Get, class Set>
Tween To(Object& target, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    const auto apply = [=](float t) {
        if constexpr (std::same_as<T, Color>) {
            set(Lerp(*from, to, t));
        } else {
            set(*from * (1 - t) + to * t);
        }
    };
    return Custom(seconds, [=] { *from = get(); }, apply).SetTarget(target);
}

// Moves a member of `target`: Tweens::To(group, group.alpha, 0.f, 0.2f).
template <class T>
Tween To(Object& target, T& member, std::type_identity_t<T> to, float seconds) {
    return To(target, [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

// The alpha of a sprite, or of any component with a `color`. The component is the target.
template <std::derived_from<Object> T>
    requires requires(T& tinted) { tinted.color.a; }
Tween Fade(T& tinted, float alpha, float seconds) {
    return To(tinted, tinted.color.a, alpha, seconds);
}

// The object is the target of all of these.
Tween Move(GameObject& object, Vec3 to, float seconds);
Tween LocalMove(GameObject& object, Vec3 to, float seconds);
Tween LocalMoveX(GameObject& object, float to, float seconds);
Tween LocalMoveY(GameObject& object, float to, float seconds);
Tween Scale(GameObject& object, Vec3 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);
// To Euler degrees, the short way round.
Tween Rotate(GameObject& object, Vec3 degrees, float seconds);
Tween LocalRotate(GameObject& object, Vec3 degrees, float seconds);
// Swings out by `punch` and dies away at the start, `vibrato` swings a second. `elasticity`, from 0 to 1, is how far it
// swings to the other side.
Tween PunchPosition(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Kills the tweens and sequences that have this target. Tweens inside a sequence are not looked at.
void Kill(const Object& target);
int ActiveCount();

}  // namespace Tweens
}  // namespace Engine
