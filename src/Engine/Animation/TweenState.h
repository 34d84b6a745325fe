// What stands behind the handles of Tween.h, and the player that advances it. Not for use outside this folder.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/Tween.h"

namespace Engine::Detail {

// A sequence is a tween whose progress drives children instead of a value.
class TweenState {
public:
    struct Child {
        double start;
        std::shared_ptr<TweenState> tween;
        bool finished = false;  // In this pass of the parent.
    };

    // A new tween, known to the player.
    static std::shared_ptr<TweenState> Start(double duration, Ease ease);
    static const std::vector<std::shared_ptr<TweenState>>& All();

    // With the delay and the loops.
    double Span() const;
    bool HasLostTarget() const;
    bool IsLive() const { return !_ended && !HasLostTarget(); }

    void Adopt(double start, const std::shared_ptr<TweenState>& child);
    bool IsNested() const { return _nested; }
    void Restart();
    void End();
    Task<> WhenEnded();

    double duration = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool paused = false;
    std::optional<Ref<Object>> target;
    double lastAppend = 0;

    Action begin;
    Delegate<float> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;

private:
    static void AdvanceAll();

    bool IsEndless() const { return loops < 0 && !_nested; }
    int PassCount() const { return std::max(loops, 1); }
    // Goes forward to `time`, counted from before the delay. True when that is the end.
    bool Seek(double time, const TweenState& root);
    void Play(long pass, double progress, const TweenState& root);
    void Show(double time);
    void RewindChildren();
    void Run(const Action& callback, const TweenState& root) const;
    void ReleaseWaiters();
    void Settle() const;

    std::vector<Child> _children;  // In order of start.
    std::optional<CompletionSource<>> _waiters;
    double _time = 0;
    long _pass = 0;
    bool _begun = false;
    bool _nested = false;
    bool _ended = false;
    bool _released = false;
    bool _interrupted = false;  // A callback restarted it during this step.
};

}  // namespace Engine::Detail
