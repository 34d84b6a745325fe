// A move from one bolt to another, and its undoing.
#include "Scripts/Logic/GameEntity/BoltEntity.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"

namespace Quillmere::Scripts::Logic::GameEntity {
namespace {

// The log lines on either side show whether the animator call returned.
void StartSpin(NutEntity& nut, std::string_view phase, float speed, bool anticlockwise) {
    LogUtils::AnimLog(fmt::format("1start {} clip, start rotate", phase));
    nut.PlayRotateAnim(speed, anticlockwise);
    LogUtils::AnimLog(fmt::format("2start {} clip, start rotate", phase));
}

void StopSpin(NutEntity& nut, std::string_view phase) {
    LogUtils::AnimLog(fmt::format("1end {} clip, stop rotate", phase));
    nut.PauseRotateAnim();
    LogUtils::AnimLog(fmt::format("2end {} clip, stop rotate", phase));
}

// Top first.
std::vector<NutEntity*> PopRun(BoltEntity& bolt, int count) {
    std::vector<NutEntity*> nuts;
    // Pop throws on an empty bolt, so count must not exceed Size().
    for (int i = 0; i < count; ++i) nuts.push_back(&bolt.Pop());
    return nuts;
}

}  // namespace

// Until the lifted nut hovers, the move is a mere reservation that AbandonProcess or KillTween can
// cancel. After the wait nothing suspends again: both stacks change in one go, and the returned
// sequences let the positions follow. A count of 0, more nuts than this bolt holds, or more than
// the target has room for makes at(0), Pop or Push throw.
Task<std::vector<Tween>> BoltEntity::Process(Ref<BoltEntity> target, int count,
                                             std::shared_ptr<ActionLock> actionLock) {
    _partner = target;
    target->_partner = this;
    _reservation = target->_reservation = {};
    // Nothing is locked or popped before this point, so a cancelled wait leaves both stacks as
    // they were.
    co_await WaitUntil([this] { return _state == BoltState::ActiveWaiting; }, _reservation.Token());
    EndReservation();

    // Locked before it joins the list, because CheckLock drops entries that are not locking.
    actionLock->SetLocking(true);
    target->_lockList.push_back(actionLock);

    const LevelTunings& tunings = Tunings();
    float flightDuration = tunings.moveDuration;
    // For example, a moveDuration of 0.3, a moveIncrement of 0.02 and 5 units between the hover
    // points give 0.3 + 0.02 * 5 = 0.4.
    if (tunings.useMoveIncrement) flightDuration += tunings.moveIncrement * glm::distance(TopPos(), target->TopPos());

    const std::vector<NutEntity*> nuts = PopRun(*this, count);
    const MoveContext context{.Color = nuts.at(0)->Color()};
    auto& bus = GameEventHandler::Instance();
    bus.PostEvent(EventID::OnMoveStart, context);
    target->_state = BoltState::Moving;
    UncoverTop();

    std::vector<Tween> sequences;
    for (NutEntity* nut : nuts) {
        const bool first = nut == nuts.front();
        const bool last = nut == nuts.back();
        // Read before Push, so it is the slot this nut takes. Three nuts going to a bolt that
        // holds one get slots 1, 2 and 3, with delays of 0, 1 and 2 times moveDelay.
        const int slot = target->Size();
        target->Push(*nut);

        const Sequence sequence;
        sequence.SetDelay(sequences.size() * tunings.moveDelay);
        if (last) {
            // By then this bolt may be the target of another move, or even selected again.
            sequence.AppendCallback({this, [this, lift = _lifts] {
                                         if (_state == BoltState::ActiveWaiting && _lifts == lift)
                                             _state = BoltState::Waiting;
                                     }});
        }
        // The first nut already hovers after Activate; those below it still have to climb.
        if (!first) AppendRise(sequence, *nut);
        target->AppendArrival(sequence, *nut, slot, flightDuration, first);
        if (last) sequence.AppendCallback({target.Get(), [=] { target->EndMove(context, slot, *actionLock); }});
        sequences.push_back(sequence);
        target->_allSequences.push_back(sequence);
    }
    // The stacks are already final here, so victory can be judged before the nuts land.
    bus.PostEvent(EventID::CheckVictory, context.Color);
    co_return sequences;
}

// Process clears the partners once its wait is over, so from then on this returns at once and
// leaves nuts in flight alone.
void BoltEntity::AbandonProcess() {
    if (!IsReserved()) return;
    EndReservation();
    Cancel(true);
}

// Both ends are cleared before the cancel, so whatever reacts to it finds neither bolt reserved.
void BoltEntity::EndReservation() {
    const Ref<BoltEntity> partner = std::exchange(_partner, nullptr);
    if (partner) partner->_partner = nullptr;
    _reservation.Cancel();
}

// The nut already hangs under the target's nutsParent, so a rise above this bolt needs a world
// position, unlike the local ones in AppendArrival.
void BoltEntity::AppendRise(const Sequence& sequence, NutEntity& nut) const {
    const LevelTunings& tunings = Tunings();
    const float speed = tunings.MultiTime() / tunings.upDuration;
    sequence.AppendCallback({&nut, [&nut, speed] { StartSpin(nut, "up", speed, true); }})
        .Append(nut.MoveTo(TopPos(), {tunings.upDuration, tunings.upEase}))
        .AppendCallback({&nut, [&nut] { StopSpin(nut, "up"); }});
}

// The nut turns from engage to land, through the pause as well as the descent. It takes its slot's
// sorting order at engage, because the order from OverInLayer has to hold for the whole flight.
void BoltEntity::AppendArrival(const Sequence& sequence, NutEntity& nut, int slot, float flightDuration,
                               bool first) const {
    const LevelTunings& tunings = Tunings();
    const auto engage = [&nut, order = OrderOf(slot), speed = tunings.MultiTime() / tunings.downDuration] {
        nut.OrderInLayer(order);
        StartSpin(nut, "down", speed, false);
    };
    const auto descend = [&nut] {
        nut.PlayRotateSound();
        LogUtils::AudioLog(fmt::format("{} - 企图播放下落音频", Clock::UnixMilliseconds()));
        nut.PlayDownAudio();
    };
    const auto land = [&nut, first] {
        nut.PlayHitEffect(first);
        StopSpin(nut, "down");
    };
    sequence.AppendCallback({&nut, &NutEntity::OverInLayer})
        .Append(nut.LocalMoveTo(HoverPoint(), {flightDuration, tunings.moveEase}))
        .AppendCallback({&nut, engage})
        .AppendInterval(tunings.pauseDuration)
        .AppendCallback({&nut, descend})
        .Append(nut.LocalMoveTo(nutLocations[slot], {tunings.downDuration, tunings.downEase}))
        .AppendCallback({&nut, land});
}

// With a capacity of 4 the top slot is 3. If one move fills slots 1 and 2 and a later one fills
// slot 3, the first ends with Complete false although the stack is already full.
void BoltEntity::EndMove(MoveContext context, int slot, ActionLock& actionLock) {
    const auto worldText = [this](int index) {
        return LogUtils::PointText(nutsParent->transform.ToWorld(nutLocations[index]));
    };
    LogUtils::GameLog(fmt::format("stack max size pos is {}, nut pos is {}", worldText(_maxSize - 1), worldText(slot)));
    // Of moves that overlap, only the one that fills the top slot celebrates.
    context.Complete = slot == _maxSize - 1 && IsComplete();
    if (context.Complete) OnComplete();

    GameEventHandler::Instance().PostEvent(EventID::OnMoveEnd, context);
    // Has to precede CheckLock, which would otherwise keep this lock and leave the bolt in Moving.
    actionLock.SetLocking(false);
    std::erase_if(_allSequences, [](const Tween& sequence) { return !sequence.IsActive(); });
    CheckLock();
}

// Popping reverses the run a second time, which restores its order: r1 below r2 left the source as
// r2, r1 and lies here with r1 on top, so r1 is popped and pushed back first.
void BoltEntity::UnProcess(BoltEntity& source, int count) {
    const std::vector<NutEntity*> nuts = PopRun(*this, count);
    for (NutEntity* nut : nuts) {
        nut->KillTween();
        nut->StopSound();
    }
    const MoveContext context{.Color = nuts.at(0)->Color(), .Immediate = true};
    auto& bus = GameEventHandler::Instance();
    bus.PostEvent(EventID::OnMoveStart, context);

    for (NutEntity* nut : nuts) {
        const int slot = source.Size();
        source.Push(*nut);
        // Push has just moved the nut under the source's nutsParent, the space its slots are given
        // in.
        nut->LocalMoveTo(source.nutLocations[slot]);
        nut->OrderInLayer(source.OrderOf(slot));
    }
    UncoverTop();
    bus.PostEvent(EventID::OnMoveEnd, context);
    CheckLock();
    source.CheckLock();
}

// When two moves land here, the first to end leaves one lock and the state stays Moving; the
// second empties the list and frees the bolt.
void BoltEntity::CheckLock() {
    std::erase_if(_lockList, [](const auto& actionLock) { return !actionLock->Locking(); });
    if (_lockList.empty()) _state = BoltState::Waiting;
}

}  // namespace Quillmere::Scripts::Logic::GameEntity
