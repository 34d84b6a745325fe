// The timings and distances of a level's motion, as authored in the level scene. Times are seconds, and lengths are
// world units at playfield scale 1. Main thread only.
#pragma once

#include <memory>

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Ease.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic {

struct LevelTunings {
    void Read(Field fields);

    float ClipTime() const { return rotateClip ? rotateClip->length : 0; }
    // Divided by the duration of a motion, the speed at which a nut plays its clip `rotateTime` times during it.
    float MultiTime() const { return ClipTime() * rotateTime; }

    // Each as a share, from 0 to 1, of the descent that the sound belongs to.
    void SetDownSoundInterval(float percent);
    void SetCancelSoundInterval(float percent);

    // Selecting. A lifted nut hovers `topOffset` above the slot that would follow the top one.
    float topOffset = 0;
    float activeDuration = 0;
    Ease activeEase = Ease::Linear;
    float cancelDuration = 0;
    Ease cancelEase = Ease::Linear;
    float cancelSoundInterval = 0;

    // Moving: each nut rises, flies, pauses and descends, `moveDelay` after the one before.
    float moveDelay = 0;
    float upDuration = 0;
    Ease upEase = Ease::Linear;
    float moveDuration = 0;
    Ease moveEase = Ease::Linear;
    bool useMoveIncrement = false;
    float moveIncrement = 0;  // More flight time for each world unit.
    float pauseDuration = 0;
    float downDuration = 0;
    Ease downEase = Ease::Linear;
    float downSoundInterval = 0;

    // The fade of a nut's cover.
    float nutShowDuration = 0;
    Ease nutShowEase = Ease::Linear;

    std::shared_ptr<const Clip> rotateClip;
    float rotateTime = 0;

    // The entry: each nut grows, waits and descends, `enterDelay` after the one below.
    float uiEnterDelay = 0;
    float bannerEnterDelay = 0;
    float boltEnterDelay = 0;
    float enterTopOffset = 0;
    float enterScaleDuration = 0;
    Ease enterScaleEase = Ease::Linear;
    int enterScaleRotate = 0;
    float enterWaitDuration = 0;
    float enterDownDuration = 0;
    int enterDownRotate = 0;
    float enterDelay = 0;

    // The area that a tap hits: a bolt's size times `rangeScale`, from `rangeOffset` above its foot.
    Vec2 rangeScale{1};
    float rangeOffset = 0;
};

}  // namespace Quillmere::Scripts::Logic
