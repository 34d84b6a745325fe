// Waiting for an animator. Main thread only.
//
// An animator has one layer, number 0. A wait on one that is destroyed meanwhile is cancelled.
#pragma once

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/FrameLoop.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Helpers {

namespace AnimatorAsyncEx {

// Plays the state from its start and waits for its length; ends at once when there is no such state. A cancellation
// ends it without an error, and with `cancelStop` disables the animator. Fails for a state whose speed is 0.
Task<> PlayAsync(Ref<Animator> animator, std::string name, int layerIndex = 0, bool cancelStop = false,
                 CancellationToken token = {});

}  // namespace AnimatorAsyncEx

namespace AnimatorAsyncExtensions {

// These three throw out_of_range for a layer that plays nothing. A loop is done after its first pass.
bool IsCurrentAnimationDone(const Animator& animator, int layer = 0);
Animator::StateInfo AnimatorLayerCurrentState(const Animator& animator, int layer = 0);
const Clip& AnimatorLayerCurrentFirstClip(const Animator& animator, int layer = 0);

// Set the trigger for one frame, then look once a frame, in the phase `checkAnimationAt`, until the state or the clip
// has begun.
Task<> PlayTriggerAwaitState(Ref<Animator> animator, std::string trigger, std::string stateName,
                             Phase checkAnimationAt = Phase::Waits, CancellationToken token = {});
Task<> PlayTriggerAwaitClip(Ref<Animator> animator, std::string trigger, const Clip* clip,
                            Phase checkAnimationAt = Phase::Waits, CancellationToken token = {});
// The same, until it is done.
Task<> PlayAndAwaitAnimationByStateName(Ref<Animator> animator, std::string trigger, std::string stateName,
                                        Phase checkAnimationAt = Phase::Waits, CancellationToken token = {});
Task<> PlayAndAwaitAnimationByTrigger(Ref<Animator> animator, std::string trigger, const Clip* clip,
                                      Phase checkAnimationAt = Phase::Waits, CancellationToken token = {});

}  // namespace AnimatorAsyncExtensions

}  // namespace Quillmere::Scripts::Helpers
