// One bolt and the nuts on it. Main thread only.
//
// The stack is the truth and changes at once; the nuts' positions catch up with it. Nuts move in the space of
// `nutsParent`, so they stay in their slots when the playfield is laid out anew.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Logic/Actionable.h"
#include "Scripts/Logic/GameEntity/NutEntity.h"
#include "Scripts/Logic/GameMain/LevelTunings.h"

namespace Quillmere::Scripts::Logic::GameEntity {

enum class BoltState {
    Waiting,
    Activing,       // The top nut rises.
    ActiveWaiting,  // It hovers.
    Canceling,      // It drops back.
    Moving,         // Nuts are on their way to this bolt.
};

class BoltEntity final : public GridItem {
public:
    // `nuts` go on bottom first. In a hide level all but the top one are covered. `order` is the first sorting order.
    void Initialize(std::span<const Ref<NutEntity>> nuts, int maxSize, int order);
    void OnRecycle();

    BoltState State() const { return _state; }
    // Bottom first.
    std::span<const Ref<NutEntity>> NutStack() const { return _nutStack; }
    int Size() const { return static_cast<int>(_nutStack.size()); }
    int MaxSize() const { return _maxSize; }
    // Throws for a capacity that the level set has no look for.
    void SetMaxSize(int maxSize);
    int FreeSize() const { return _maxSize - Size(); }
    bool IsEmpty() const { return _nutStack.empty(); }
    bool IsFull() const { return Size() == _maxSize; }
    // Throws when empty.
    NutColor TopColor() const { return Peek()->Color(); }
    // The uncovered nuts of one colour on top.
    int GetSameCount() const;
    // Full of one colour, and as tall as the level's bolts.
    bool IsComplete() const;

    // Push throws when full and Pop when empty. Neither places the nut.
    void Push(NutEntity& nut);
    NutEntity& Pop();
    Ref<NutEntity> Peek() const { return IsEmpty() ? nullptr : _nutStack.back(); }

    // Where a tap hits it, in the world.
    Rect HitBox() const;
    bool PosInRange(Vec2 pos) const override { return HitBox().Contains(pos); }

    // Lift the top nut, and drop it back. False when the bolt is busy.
    bool CanActivate() const { return _state == BoltState::Waiting || _state == BoltState::Canceling; }
    bool Activate(bool immediate);
    bool Cancel(bool immediate);
    // Stops whatever moves on it, where it is.
    void KillTween() override;

    // Moves (BoltEntity.Move.cpp).
    // Once the lifted nut hovers, hands `count` nuts to `target` and gives the sequences that fly them there.
    Task<std::vector<Tween>> Process(Ref<BoltEntity> target, int count, std::shared_ptr<ActionLock> actionLock);
    // Cancels a Process that still waits, and puts the lifted nut back.
    void AbandonProcess();
    // Hands `count` nuts back to the bolt they came from, at once.
    void UnProcess(BoltEntity& source, int count);
    // Either end of a move that still waits. It must take no tap.
    bool IsReserved() const { return static_cast<bool>(_partner); }

    // The entry (BoltEntity.Enter.cpp). Touching the bolt finishes it at once.
    void PreEnter();
    // Ends when the last nut starts to descend.
    Task<> Enter();

    // Every slot, bottom first.
    Data::Models::Entities::BoltData GetSituation() const;
    // A letter for each nut, and `free` for each free slot.
    std::string GetSituationString(char free = '0') const;
    std::vector<bool> GetHideStates() const;
    void RelinkNutStates(const std::vector<bool>& states);

    // Shows whether nuts of that colour would stack here.
    void RefreshGuideContent(NutColor color);
    void CloseGuideContent();
    Vec3 GuidePos() const { return guidePos->transform.Position(); }

    void Read(Field fields) override;

    Ref<GameObject> nutsParent;
    // The slots, bottom first, and one more above the tallest bolt's.
    std::vector<Vec3> nutLocations;
    Ref<SpriteRenderer> boltRenderer;
    // The bursts of a complete bolt by its capacity, and the systems in them that take its colour.
    Ref<ParticleSystem> foreCompleteParticle4;
    Ref<ParticleSystem> foreCompleteParticle6;
    Ref<ParticleSystem> foreCompleteParticle8;
    std::vector<Ref<ParticleSystem>> completeColorParticleList;
    Ref<SpriteRenderer> guideIcon;
    std::shared_ptr<const Sprite> rightSprite;
    std::shared_ptr<const Sprite> wrongSprite;
    Ref<GameObject> fullText;
    Ref<GameObject> guidePos;

private:
    static constexpr int OrderIncrement = 4;

    static const LevelTunings& Tunings();

    void Update() override;
    void OnDestroy() override;

    int OrderOf(int slot) const { return _cachedOrder + slot * OrderIncrement; }
    void SortNuts();
    // That far above the slot that would follow the top one.
    Vec3 Above(float offset) const { return nutLocations.at(_maxSize) + Vec3(0, offset, 0); }
    Vec3 HoverPoint() const { return Above(Tunings().topOffset); }
    Vec3 TopPos() const { return nutsParent->transform.ToWorld(HoverPoint()); }
    bool StartsCovered(int slot) const;
    void UncoverTop();
    void OnComplete();
    void PlayComplete(Color color);

    void EndReservation();
    void AppendRise(const Sequence& sequence, NutEntity& nut) const;
    void AppendArrival(const Sequence& sequence, NutEntity& nut, int slot, float flightDuration, bool first) const;
    void EndMove(MoveContext context, int slot, ActionLock& actionLock);
    void CheckLock();

    Task<> DoEnter(int slot, CancellationToken entry);
    void Settle(int slot);
    void FinishEntry();

    std::vector<Ref<NutEntity>> _nutStack;
    int _maxSize = -1;
    int _cachedOrder = 0;
    BoltState _state = BoltState::Waiting;
    int _lifts = 0;  // Tells one selection from the next.

    // Of the running moves that land here.
    std::vector<std::shared_ptr<ActionLock>> _lockList;
    std::vector<Tween> _allSequences;
    // Of a move that waits for the lift: its other bolt, and what cancels it.
    Ref<BoltEntity> _partner;
    CancellationSource _reservation;

    bool _entering = false;
    CancellationSource _entry;
};

}  // namespace Quillmere::Scripts::Logic::GameEntity
