/*
 * Advances the tweens once per Tweens phase and holds their rules for time, loops and nesting.
 * AdvanceAll moves each root tween's clock and calls Seek, which finds the pass and progress; Play
 * applies them and seeks the children of a sequence, while Show only poses, without callbacks.
 * `root` is the outermost tween of a step: when a callback ends or restarts it, the rest of the
 * step is skipped. Ended tweens stay listed until AdvanceAll releases their waiters and clears
 * their slots.
 */
#include "Engine/Animation/TweenState.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine::Detail {
namespace {

// Six frames of 1/60 s must finish a tween of 0.1 s, whatever the rounding.
constexpr double Tolerance = 1e-5;

std::vector<std::shared_ptr<TweenState>>& Playing() {
    // Never destroyed, so code that runs at process exit can still reach the list.
    static auto& tweens = *new std::vector<std::shared_ptr<TweenState>>;
    return tweens;
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(double duration, Ease ease) {
    // The static initializer hooks the player to the phase once, when the first tween is made.
    [[maybe_unused]] static const bool hooked = (FrameLoop::On(Phase::Tweens) += AdvanceAll, true);
    const auto tween = Playing().emplace_back(std::make_shared<TweenState>());
    tween->duration = std::max(duration, 0.0);
    tween->ease = ease;
    return tween;
}

const std::vector<std::shared_ptr<TweenState>>& TweenState::All() {
    return Playing();
}

// Callbacks and waiters add to the list, so it is walked by index. What they add waits for the next frame.
void TweenState::AdvanceAll() {
    auto& tweens = Playing();
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the state and not to its slot, so it stays valid when a callback makes the
        // list grow and reallocate.
        TweenState& tween = *tweens[i];
        if (tween._nested) continue;
        if (tween.IsLive() && !tween.paused) {
            tween._interrupted = false;
            tween._time += Time::Delta();
            // A callback may have called Restart during Seek. The clock is then back at 0, and the
            // finish of the old run must not end the tween.
            if (tween.Seek(tween._time, tween) && !tween._interrupted) tween._ended = true;
        }
        if (!tween.IsLive()) {
            tween.End();
            tween.ReleaseWaiters();
            // The slot is emptied, not erased, to keep the indexes of this walk right.
            tweens[i] = nullptr;
        }
    }
    // Nested tweens leave the list here; their parent's `_children` keeps them alive.
    std::erase_if(tweens, [](const auto& tween) { return !tween || tween->_nested; });
}

double TweenState::Span() const {
    // A delay of 0.1 and 3 loops of 0.2 s span 0.7. Forever counts as one pass, which gives 0.3.
    return delay + duration * PassCount();
}

bool TweenState::HasLostTarget() const {
    return (target && !*target) ||
           std::ranges::any_of(_children, [](const Child& child) { return child.tween->HasLostTarget(); });
}

void TweenState::Adopt(double start, const std::shared_ptr<TweenState>& child) {
    if (!child || child.get() == this || child->_ended || _ended) return;
    if (_begun || child->_begun || child->_nested) {
        throw std::logic_error("A sequence is built before it begins, from tweens that have not begun.");
    }
    child->_nested = true;
    // The upper bound puts a child after those with the same start, so they play in the order they
    // were added.
    _children.insert(std::ranges::upper_bound(_children, start, {}, &Child::start), {start, child});
    // The child's span is read now. A delay or loop count set on it afterwards doesn't lengthen
    // the sequence.
    duration = std::max(duration, start + child->Span());
}

void TweenState::Restart() {
    // `_begun` stays set, so OnStart and `begin` don't run again and the first start values are
    // kept. The delay does run again, as `_time` goes back to 0.
    Show(0);
    RewindChildren();
    _pass = 0;
    _time = 0;
    _interrupted = true;
    paused = false;
}

void TweenState::End() {
    _ended = true;
    for (const Child& child : _children) child.tween->End();
}

Task<> TweenState::WhenEnded() {
    if (!_waiters) _waiters.emplace();
    // For a task asked for after the waiters were released, when the player will not come by
    // again.
    if (_released) Settle();
    return _waiters->GetTask();
}

// Also drops the callbacks, which may hold a handle to this very tween.
void TweenState::ReleaseWaiters() {
    begin = onStart = onUpdate = onComplete = nullptr;
    apply = nullptr;
    for (const Child& child : _children) child.tween->ReleaseWaiters();
    _released = true;
    if (_waiters) Settle();
}

void TweenState::Settle() const {
    if (HasLostTarget()) {
        _waiters->SetCancelled();
    } else {
        _waiters->SetResult();
    }
}

bool TweenState::Seek(double time, const TweenState& root) {
    time -= delay;
    if (time < -Tolerance) return false;
    if (!std::exchange(_begun, true)) {
        Run(onStart, root);
        Run(begin, root);
    }

    const bool finished = !IsEndless() && time >= duration * PassCount() - Tolerance;
    long pass = _pass;
    double progress = 1;
    if (finished) {
        // Ends at progress 1 of the last pass. The division below would give progress 0 of a pass
        // that doesn't exist.
        pass = PassCount() - 1;
    } else if (duration > 0) {
        // At 0.5 s with a duration of 0.2, `passes` is 2.5: pass 2, halfway through.
        const double passes = std::max(time, 0.0) / duration;
        pass = static_cast<long>(passes);
        progress = passes - pass;
    }
    // A sequence plays out every pass that it crosses, so that no callback is lost.
    for (; _pass < pass && !root._interrupted; ++_pass) {
        if (_children.empty()) continue;
        Play(_pass, 1, root);
        if (root._interrupted || !root.IsLive()) return false;
        // `delay` is the start of the first pass in Show's time, so this puts back the start pose.
        // A Yoyo stays at the end, from where its next pass runs back.
        if (loopType == LoopType::Restart) Show(delay);
        RewindChildren();
    }
    Play(pass, progress, root);
    Run(onUpdate, root);
    if (finished) Run(onComplete, root);
    return finished;
}

void TweenState::Play(long pass, double progress, const TweenState& root) {
    if (_ended || root._interrupted || !root.IsLive()) return;
    const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    if (backwards) progress = 1 - progress;
    // Linear skips Evaluate and its float, so the time that drives a sequence's children keeps
    // double precision.
    const double eased = ease == Ease::Linear ? progress : Evaluate(ease, static_cast<float>(progress));
    LogExceptions([&] { apply(static_cast<float>(eased)); });

    const double time = eased * duration;
    if (backwards) {
        for (const Child& child : std::views::reverse(_children)) {
            // Children that lie wholly before `time` keep their end pose. The walk is in reverse
            // so that, where two children move the same value, the earlier one writes last.
            if (time < child.start + child.tween->Span()) child.tween->Show(time - child.start);
        }
        return;
    }
    for (Child& child : _children) {
        if (child.start > time + Tolerance || root._interrupted) break;
        if (child.finished) continue;
        const bool finished = child.tween->Seek(time - child.start, root);
        // A restart from inside the child has just cleared these flags; setting this one again
        // would leave the child out of the new run.
        child.finished = finished && !root._interrupted;
    }
}

// Poses what has begun as it was at `time`, without any callback.
void TweenState::Show(double time) {
    if (!_begun || !IsLive()) return;
    const double passes = duration > 0 ? std::clamp<double>((time - delay) / duration, 0, PassCount()) : 0;
    // A whole number counts as the end of a pass, not the start of the next: 2.0 gives pass 1 at
    // progress 1, which for Yoyo is the start pose.
    const double pass = std::max(std::ceil(passes) - 1, 0.0);
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    const float eased = Evaluate(ease, static_cast<float>(backwards ? 1 - (passes - pass) : passes - pass));
    LogExceptions([&] { apply(eased); });
    for (const Child& child : std::views::reverse(_children)) {
        const double local = eased * duration - child.start;
        if (local <= child.tween->Span()) child.tween->Show(local);
    }
}

void TweenState::RewindChildren() {
    for (Child& child : _children) {
        child.finished = false;
        child.tween->_pass = 0;
        child.tween->RewindChildren();
    }
}

void TweenState::Run(const Action& callback, const TweenState& root) const {
    if (callback && !_ended && !root._interrupted && root.IsLive()) LogExceptions(callback);
}

}  // namespace Engine::Detail
