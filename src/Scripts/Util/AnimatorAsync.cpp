/*
 * Turns an animator's progress into waits by looking at it once a frame. The trigger waits run in
 * stages: Pulse raises the trigger and takes it back a frame later, Poll looks until the state or
 * clip has begun, and the two waits for the end add a second Poll for a finished pass. PlayAsync
 * uses neither; it starts a state directly and sleeps for its length. The animator may be
 * destroyed during a wait, so it is checked again before it is next used.
 */
#include "Scripts/Util/AnimatorAsync.h"

namespace Quillmere::Scripts::Helpers {

namespace {

// Reports a destroyed animator with the same exception as a cancelled wait, so callers need to
// handle just one.
void RequireAlive(const Ref<Animator>& animator) {
    if (!animator) throw OperationCancelled();
}

// The hook is a local of the coroutine, so it stays connected only until the phase has come.
Task<> NextPhase(Phase phase) {
    const CompletionSource<> reached;
    const Connection hook = FrameLoop::On(phase).Connect([reached] { reached.SetResult(); });
    co_await reached.GetTask();
}

Task<> Poll(Ref<Animator> animator, Phase phase, CancellationToken token,
            std::function<bool(const Animator&)> condition) {
    // Waits before it looks, so even a condition that already holds costs one phase. A condition
    // that is never met keeps this running until the token is cancelled or the animator is gone.
    do {
        co_await NextPhase(phase);
        token.ThrowIfCancelled();
        RequireAlive(animator);
    } while (!condition(*animator));
}

Task<> Pulse(Ref<Animator> animator, std::string trigger, CancellationToken token) {
    animator->SetTrigger(trigger);
    // A whole Animation phase must see the trigger, whichever phase this is called from.
    co_await NextPhase(Phase::LateUpdate);
    co_await NextFrame(token);
    RequireAlive(animator);
    // Takes back a trigger that no transition has used, which could otherwise start one later.
    animator->ResetTrigger(trigger);
}

// Poll passes just the animator, and a default argument is lost when a function is passed as a
// value, so this wrapper supplies the layer.
bool IsDone(const Animator& animator) {
    return AnimatorAsyncExtensions::IsCurrentAnimationDone(animator);
}

}  // namespace

Task<> AnimatorAsyncEx::PlayAsync(Ref<Animator> animator, std::string name, int layerIndex, bool cancelStop,
                                  CancellationToken token) {
    if (layerIndex != 0 || !animator->HasState(name)) co_return;
    // An earlier call cancelled with `cancelStop` may have left the animator disabled.
    animator->SetEnabled(true);
    animator->Play(name);
    try {
        co_await NextFrame(token);
        RequireAlive(animator);
        const Animator::StateInfo state = animator->CurrentState();
        // Guards the division below. This error is not caught here and reaches the awaiting code.
        if (state.speed <= 0) throw std::domain_error(fmt::format(R"(The state "{}" never ends.)", state.name));
        // A state 3 seconds long at speed 1.5 takes 2 seconds.
        co_await Delay(state.length / state.speed, token);
    } catch (const OperationCancelled&) {
        // A destroyed animator lands here too, hence the test before it is used.
        if (cancelStop && animator) animator->SetEnabled(false);
    }
    // The catch above swallowed the cancellation of a destroyed animator; this raises it again, so
    // that only a cancelled token ends quietly.
    RequireAlive(animator);
}

namespace AnimatorAsyncExtensions {

bool IsCurrentAnimationDone(const Animator& animator, int layer) {
    return AnimatorLayerCurrentState(animator, layer).normalizedTime >= 1;
}

Animator::StateInfo AnimatorLayerCurrentState(const Animator& animator, int layer) {
    if (layer != 0 || !animator.HasStates()) throw std::out_of_range("The animator plays nothing on that layer.");
    return animator.CurrentState();
}

const Clip& AnimatorLayerCurrentFirstClip(const Animator& animator, int layer) {
    return *AnimatorLayerCurrentState(animator, layer).clip;
}

Task<> PlayTriggerAwaitState(Ref<Animator> animator, std::string trigger, std::string stateName, Phase checkAnimationAt,
                             CancellationToken token) {
    co_await Pulse(animator, trigger, token);
    co_await Poll(animator, checkAnimationAt, token,
                  [stateName](const Animator& playing) { return playing.CurrentState().name == stateName; });
}

Task<> PlayTriggerAwaitClip(Ref<Animator> animator, std::string trigger, const Clip* clip, Phase checkAnimationAt,
                            CancellationToken token) {
    co_await Pulse(animator, trigger, token);
    // Clips are compared by address: an equal copy does not match, and a clip shared by two states
    // matches in either.
    co_await Poll(animator, checkAnimationAt, token,
                  [clip](const Animator& playing) { return &AnimatorLayerCurrentFirstClip(playing) == clip; });
}

Task<> PlayAndAwaitAnimationByStateName(Ref<Animator> animator, std::string trigger, std::string stateName,
                                        Phase checkAnimationAt, CancellationToken token) {
    co_await PlayTriggerAwaitState(animator, trigger, stateName, checkAnimationAt, token);
    co_await Poll(animator, checkAnimationAt, token, IsDone);
}

Task<> PlayAndAwaitAnimationByTrigger(Ref<Animator> animator, std::string trigger, const Clip* clip,
                                      Phase checkAnimationAt, CancellationToken token) {
    co_await PlayTriggerAwaitClip(animator, trigger, clip, checkAnimationAt, token);
    co_await Poll(animator, checkAnimationAt, token, IsDone);
}

}  // namespace AnimatorAsyncExtensions

}  // namespace Quillmere::Scripts::Helpers
