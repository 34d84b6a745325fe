// One move, which can be done and undone. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Scripts/Data/Models/NutColor.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic {

// The payload of OnMoveStart and OnMoveEnd.
struct MoveContext {
    int Count = 0;  // No move fills it in.
    NutColor Color = NutColor::Empty;
    bool Immediate = false;  // An undo.
    bool Complete = false;   // The move completed its target.
};

// While it is locking, its move counts in the level driver's OperationCount.
class ActionLock {
public:
    bool Locking() const { return _locking; }
    // Setting what it already is only logs.
    void SetLocking(bool locking);

private:
    bool _locking = false;
};

// T has Process, AbandonProcess and UnProcess, as BoltEntity does. Held by a shared_ptr.
template <class T>
class Actionable : public std::enable_shared_from_this<Actionable<T>> {
public:
    Actionable(T& last, T& cur, int count) : Last(last), Cur(cur), Count(count) {}

    // Ends when the animation has begun.
    Task<> Do() {
        _waiting = true;
        _managedSequences = co_await Last->Process(Cur, Count, _actionLock);
        _waiting = false;
    }

    // At once, however far the move has come.
    void Undo() {
        if (_waiting) return Last->AbandonProcess();
        _actionLock->SetLocking(false);
        for (const Tween& sequence : _managedSequences) sequence.Kill();
        Cur->UnProcess(*Last, Count);
    }

    // Asked for, but it has not changed the board.
    bool IsWaiting() const { return _waiting; }

    const Ref<T> Last;  // The source.
    const Ref<T> Cur;   // The target.
    const int Count;

private:
    std::shared_ptr<ActionLock> _actionLock = std::make_shared<ActionLock>();
    std::vector<Tween> _managedSequences;
    bool _waiting = false;
};

}  // namespace Quillmere::Scripts::Logic
