/*
 * Reads a level's motion settings from its authored fields and turns the two sound shares into
 * seconds. Durations that must be above 0 are checked as they are read; the rest are taken as they
 * come. Both setters multiply by a duration, so they belong after Read, which also writes the
 * intervals that they set.
 */
#include "Scripts/Logic/GameMain/LevelTunings.h"

#include <algorithm>

#include "Engine/Assets/Assets.h"

namespace Quillmere::Scripts::Logic {

void LevelTunings::Read(Field fields) {
    // Spin speeds are divided by these.
    const auto duration = [&](std::string_view key, float& seconds) {
        fields.Require(key, seconds);
        // The members start at 0, so a duration still at its default is refused like a negative
        // one.
        if (seconds <= 0) fields.At(key).Fail("expected more than 0");
    };
    duration("activeDuration", activeDuration);
    duration("cancelDuration", cancelDuration);
    duration("upDuration", upDuration);
    duration("moveDuration", moveDuration);
    duration("downDuration", downDuration);
    duration("nutShowDuration", nutShowDuration);
    duration("enterScaleDuration", enterScaleDuration);
    duration("enterDownDuration", enterDownDuration);

    fields("topOffset", topOffset);
    fields("activeEase", activeEase);
    fields("cancelEase", cancelEase);
    fields("cancelSoundInterval", cancelSoundInterval);
    fields("moveDelay", moveDelay);
    fields("upEase", upEase);
    fields("moveEase", moveEase);
    fields("useMoveIncrement", useMoveIncrement);
    fields("moveIncrement", moveIncrement);
    fields("pauseDuration", pauseDuration);
    fields("downEase", downEase);
    fields("downSoundInterval", downSoundInterval);
    fields("nutShowEase", nutShowEase);
    fields("rotateClip", rotateClip);
    fields("rotateTime", rotateTime);
    fields("uiEnterDelay", uiEnterDelay);
    fields("bannerEnterDelay", bannerEnterDelay);
    fields("boltEnterDelay", boltEnterDelay);
    fields("enterTopOffset", enterTopOffset);
    fields("enterScaleEase", enterScaleEase);
    fields("enterScaleRotate", enterScaleRotate);
    fields("enterWaitDuration", enterWaitDuration);
    fields("enterDownRotate", enterDownRotate);
    fields("enterDelay", enterDelay);
    fields("rangeScale", rangeScale);
    fields("rangeOffset", rangeOffset);
}

void LevelTunings::SetDownSoundInterval(float percent) {
    // The share becomes seconds by the duration of this moment and does not follow a later change
    // to it. With a `downDuration` of 0.4, 0.25 gives 0.1, while 1.5 counts as 1 and gives 0.4.
    downSoundInterval = std::clamp(percent, 0.f, 1.f) * downDuration;
}

void LevelTunings::SetCancelSoundInterval(float percent) {
    cancelSoundInterval = std::clamp(percent, 0.f, 1.f) * cancelDuration;
}

}  // namespace Quillmere::Scripts::Logic
