// One nut: a flip-book of a back and a front half, with the bolt drawn between them. Main thread only.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Data/Collections/NutCache.h"
#include "Scripts/Data/Models/Entities/BoltData.h"
#include "Scripts/Logic/GameMain/Grid/GridItem.h"

namespace Quillmere::Scripts::Logic::GameEntity {

enum class BallState { Empty, Normal, Hiding };

// Its object's animator has a state "Rotate", whose events call "OnFrameUpdate" with the frame numbers from 1.
class NutEntity final : public GridItem {
public:
    void OnGet();
    void Initialize(Data::Models::Entities::NutData nutData);
    void OnRecycle();

    NutColor Color() const { return _color; }
    BallState State() const { return _state; }

    // On a bolt. It takes that order and the next two.
    void OrderInLayer(int order);
    // In flight, above everything else.
    void OverInLayer();

    // The cover with the question mark. The state changes at once, even when the picture fades.
    void UpdateStaticMask(bool show, bool immediate);
    // The turning nut in the cover's colour, and in its own.
    void UpdateFrameMask(bool show);
    void UpdateFrame(bool show);

    // `multi` is the animator's speed. A nut at rest shows frame 0.
    void PlayRotateAnim(float multi, bool anticlockwise);
    void PauseRotateAnim();
    void KillTween() override;

    // The first two sound after the tuned delay.
    void PlayDownAudio();
    void PlayCancelSound();
    void PlayRotateSound();
    // Also drops the next delayed sound to fall due, unless OpenSound comes first.
    void StopSound();
    void OpenSound() { _preStopFlag = false; }

    // Big for the first nut of a move.
    void PlayHitEffect(bool first);

    void Read(Field fields) override;
    void Expose(Bindings& bindings) override;

    Ref<GameObject> hitPoint;
    Ref<SpriteRenderer> backRenderer;
    Ref<SpriteRenderer> forwardRenderer;
    Ref<SpriteRenderer> backMaskRenderer;
    Ref<SpriteRenderer> forwardMaskRenderer;
    Ref<SpriteRenderer> staticMaskRenderer;

private:
    using FrameList = Data::Collections::NutCache::FrameList;

    void Awake() override { _animator = Owner().Require<Animator>(); }
    void OnSkinChanged(int index);
    void OnFrameUpdate(int frameNumber);
    void LoadSound(Ref<AudioSource>& source, std::string name, std::string clip);
    Task<> PlayDownAfter(float seconds, std::string_view stoppedLog);

    NutColor _color = NutColor::Empty;
    BallState _state = BallState::Empty;
    int _uses = 0;  // Tells a delayed sound that the nut has been recycled.
    bool _registered = false;

    Ref<Animator> _animator;
    bool _anticlockwise = true;
    FrameList _backFrames;
    FrameList _forwardFrames;
    FrameList _backMaskFrames;
    FrameList _forwardMaskFrames;

    Ref<AudioSource> _downSource;
    Ref<AudioSource> _rotateSource;
    bool _preStopFlag = false;
};

}  // namespace Quillmere::Scripts::Logic::GameEntity
