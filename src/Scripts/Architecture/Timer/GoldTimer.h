// A countdown that goes on while the app is closed, by a time stamp in the player's data. Main thread only.
#pragma once

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::GoldTimer {

inline constexpr auto GoldTimerID = "goldTimer";
inline constexpr auto KEY_GOLD_TIMER_START = "key_gold_timer_start";

// In seconds.
inline int Countdown = 300;

Event<>& OnGoldTimerEnd();
bool InGoldCollingDown();

// Takes up a stored countdown. Once, after the archives are open and the life-cycle hub is awake, and before the rest.
void InitGoldTimer();
void StartCountdown();
void EndCountdown();

// Sets the timer by the stored stamp, if there is one. A stamp that is no number is removed.
void CheckSavedTime();
void CheckCountdownEnd(float time);
void OnFocusCheck(bool focused);

// The listener gets the seconds counted, once a frame. Ignored before InitGoldTimer.
void AddGoldListener(Delegate<float> listener);
void RemoveGoldListener(const Delegate<float>& listener);

}  // namespace Quillmere::Scripts::GoldTimer
