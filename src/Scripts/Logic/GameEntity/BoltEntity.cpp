/*
 * Keeps one bolt's stack of nuts, lifts and drops the top nut, and reports what the stack holds.
 * The stack changes at once in Push and Pop, while tweens carry the nuts and their callbacks
 * advance _state. Activate leads through Activing to ActiveWaiting, which a waiting Process needs
 * before it takes nuts; Cancel leads back to Waiting, and KillTween forces that state from
 * wherever the bolt is. Tunings come from GameController::Instance, which must exist before a bolt
 * is lifted or hit-tested.
 */
#include "Scripts/Logic/GameEntity/BoltEntity.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Assets.h"
#include "Engine/Render/DebugLines.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Models/Entities/NutColorExtension.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Util/LogUtils.h"
#include "Scripts/Util/VibrateUtil.h"

namespace Quillmere::Scripts::Logic::GameEntity {

namespace LevelSettings = Data::Collections::LevelSettings;
namespace NutColorExtension = Data::Models::Entities::NutColorExtension;

const LevelTunings& BoltEntity::Tunings() {
    return GameController::Instance->tunings;
}

void BoltEntity::Read(Field fields) {
    fields.Require("nutsParent", nutsParent);
    fields.Require("nutLocations", nutLocations);
    fields.Require("boltRenderer", boltRenderer);
    fields.Require("foreCompleteParticle4", foreCompleteParticle4);
    fields.Require("foreCompleteParticle6", foreCompleteParticle6);
    fields.Require("foreCompleteParticle8", foreCompleteParticle8);
    fields("completeColorParticleList", completeColorParticleList);
    fields.Require("guideIcon", guideIcon);
    fields.Require("rightSprite", rightSprite);
    fields.Require("wrongSprite", wrongSprite);
    fields.Require("fullText", fullText);
    fields.Require("guidePos", guidePos);
}

void BoltEntity::Initialize(std::span<const Ref<NutEntity>> nuts, int maxSize, int order) {
    SetMaxSize(maxSize);
    _state = BoltState::Waiting;
    _lockList.clear();
    // Settle indexes nutLocations by slot, so nuts beyond the last location are left out: 12 nuts
    // with 9 locations keep the bottom 9. The stack must be complete before the loop, since
    // StartsCovered compares a slot with Size() - 1.
    _nutStack.assign(nuts.begin(), nuts.begin() + std::min(nuts.size(), nutLocations.size()));
    for (int slot = 0; slot < Size(); ++slot) {
        _nutStack[slot]->SetParent(nutsParent.Get());
        Settle(slot);
    }
    _cachedOrder = order;
    SortNuts();
}

// The stack is cleared last because FinishEntry and KillTween both walk it to bring the nuts to
// rest.
void BoltEntity::OnRecycle() {
    FinishEntry();
    KillTween();
    CloseGuideContent();
    _nutStack.clear();
}

// Stops the tasks and sequences that would call back into this bolt. Unlike KillTween it does not
// touch the nuts.
void BoltEntity::OnDestroy() {
    _entry.Cancel();
    _reservation.Cancel();
    for (const Tween& sequence : _allSequences) sequence.Kill();
}

void BoltEntity::Update() {
    if (Data::Collections::GameSettings::DrawGizmos) DebugLines::Box(HitBox(), Color::Hex(0x00FF00));
}

// _maxSize starts at -1, so the first real capacity passes the check. It is written last: if a
// lookup throws, the old capacity stays and a repeated call tries again. Sizes go from pixels to
// units, so 120 pixels at 100 per unit become 1.2.
void BoltEntity::SetMaxSize(int maxSize) {
    if (maxSize == _maxSize) return;
    boltRenderer->sprite = LevelSettings::GetBolt(maxSize);
    RawWidth = LevelSettings::BoltWidth(maxSize) / ScreenController::PixelsPerUnit;
    RawHeight = LevelSettings::BoltHeight(maxSize) / ScreenController::PixelsPerUnit;
    _maxSize = maxSize;
}

// Searches down from the top, first for a covered nut, then within the visible part for another
// colour. Bottom first, covered red, blue, red, red has 3 visible nuts and gives 2. A covered nut
// ends the run even if its colour matches. On an empty bolt neither search calls TopColor, which
// would throw, and the result is 0.
int BoltEntity::GetSameCount() const {
    const auto top = _nutStack.rbegin();
    const auto covered =
        std::find_if(top, _nutStack.rend(), [](const auto& nut) { return nut->State() == BallState::Hiding; });
    LogUtils::GameLog(fmt::format("取得可见球{}个", covered - top));
    return std::find_if(top, covered, [&](const auto& nut) { return nut->Color() != TopColor(); }) - top;
}

// Covered nuts count too. IsFull uses this bolt's own capacity and the count uses the level's:
// with a MaxSize of 4, a bolt of capacity 3 holding three reds is full but not complete.
bool BoltEntity::IsComplete() const {
    if (IsEmpty()) return false;
    const auto count = std::ranges::count(_nutStack, TopColor(), [](const auto& nut) { return nut->Color(); });
    if (LogUtils::IsEnabled()) {
        LogUtils::GameLog(fmt::format("检查是否完成，满管{}，颜色{}，数目{}，MaxSize{}", Strings::ToText(IsFull()),
                                      EnumName(TopColor()), count, GameController::MaxSize),
                          "<complete>");
    }
    return IsFull() && count == GameController::MaxSize;
}

void BoltEntity::Push(NutEntity& nut) {
    if (FreeSize() <= 0) throw std::logic_error("超出管容纳范围！");
    // Must run before the nut joins the stack. Afterwards, Settle would also snap the newcomer
    // into its slot, and in a hide level it would cover the nut that was on top until now.
    FinishEntry();
    nut.SetParent(nutsParent.Get());
    nut.ScaleTo(Vec3(1));  // Else rounding would add up over the changes of parent.
    _nutStack.emplace_back(nut);
}

NutEntity& BoltEntity::Pop() {
    if (IsEmpty()) throw std::logic_error("超出管已有球数！");
    NutEntity& nut = *_nutStack.back();
    _nutStack.pop_back();
    nut.SetParent(nullptr);
    return nut;
}

// Slots lie OrderIncrement apart: from a first order of 100 they get 100, 104, 108. That leaves
// room for the three consecutive orders a nut uses for its own renderers.
void BoltEntity::SortNuts() {
    for (int slot = 0; slot < Size(); ++slot) _nutStack[slot]->OrderInLayer(OrderOf(slot));
}

void BoltEntity::UncoverTop() {
    if (!IsEmpty()) Peek()->UpdateStaticMask(false, false);
}

// The transform marks the middle of the width, and the box grows upwards from the offset. At (2,
// 1), with a scaled size of 1 by 4 and a scaled offset of -0.5, it spans (1.5, 0.5) to (2.5, 4.5).
Rect BoltEntity::HitBox() const {
    const Vec2 size = Vec2(Width(), Height()) * Tunings().rangeScale;
    const Vec2 corner =
        Vec2(GetTransform().Position()) + Vec2(-size.x / 2, Tunings().rangeOffset * ScreenController::PlaygroundScale);
    return {corner, corner + size};
}

// Needs a nut on the bolt, since Peek gives null on an empty one. A bolt in Canceling may be
// lifted again in mid-drop; it then silences the drop instead of playing the lift sound.
bool BoltEntity::Activate(bool immediate) {
    if (!CanActivate()) {
        LogUtils::GameLog("执行操作中，无法激活");
        return false;
    }
    // Comes before the lift, because settling kills the nut's tweens and puts it back in its slot.
    FinishEntry();
    NutEntity& nut = *Peek();
    if (_state == BoltState::Waiting) {
        AudioManager::Instance().PlayActive();
    } else {
        nut.StopSound();
    }
    _state = BoltState::Activing;
    // The callback in Process compares this number, so a move from an earlier lift does not
    // release a later one.
    ++_lifts;
    LogUtils::GameLog("激活");

    const LevelTunings& tunings = Tunings();
    const auto hover = [this, &nut] {
        nut.PauseRotateAnim();
        _state = BoltState::ActiveWaiting;
        for (const Ref<NutEntity>& each : _nutStack) each->OpenSound();
    };
    nut.KillTween();
    // The speed makes the turn independent of the duration: a MultiTime of 2 over 0.5 gives speed
    // 4, which again plays 2 over the lift.
    nut.PlayRotateAnim(tunings.MultiTime() / tunings.activeDuration, true);
    // An immediate lift is the same tween with duration 0, so it too reaches ActiveWaiting through
    // hover.
    nut.LocalMoveTo(
        HoverPoint(),
        {.duration = immediate ? 0 : tunings.activeDuration, .ease = tunings.activeEase, .onComplete = {this, hover}});
    return true;
}

bool BoltEntity::Cancel(bool immediate) {
    if (_state != BoltState::Activing && _state != BoltState::ActiveWaiting) {
        LogUtils::GameLog("执行操作中，取消激活失败");
        return false;
    }
    NutEntity& nut = *Peek();
    const Vec3 slot = nutLocations[Size() - 1];
    _state = immediate ? BoltState::Waiting : BoltState::Canceling;
    LogUtils::GameLog("取消激活");
    // Also halts the spin, so the immediate branch has just the position left to restore.
    nut.KillTween();
    if (immediate) {
        nut.LocalMoveTo(slot);
        return true;
    }

    const LevelTunings& tunings = Tunings();
    const auto land = [this, &nut] {
        // A move may have made this its target meanwhile.
        if (_state == BoltState::Canceling) _state = BoltState::Waiting;
        nut.PlayHitEffect(true);
        nut.PauseRotateAnim();
    };
    nut.PlayCancelSound();
    nut.PlayRotateSound();
    nut.PlayRotateAnim(tunings.MultiTime() / tunings.cancelDuration, false);
    nut.LocalMoveTo(slot, {.duration = tunings.cancelDuration, .ease = tunings.cancelEase, .onComplete = {this, land}});
    return true;
}

// Cancels a waiting Process first, then empties the sequence list before killing its entries, so
// the loop runs over a list that nothing else can change. SortNuts gives nuts caught in flight
// their slot's order again.
void BoltEntity::KillTween() {
    EndReservation();
    for (const Tween& sequence : std::exchange(_allSequences, {})) sequence.Kill();
    for (const Ref<NutEntity>& nut : _nutStack) {
        nut->KillTween();
        nut->StopSound();
    }
    GridItem::KillTween();
    SortNuts();
    _state = BoltState::Waiting;
}

void BoltEntity::OnComplete() {
    LogUtils::GameLog("收集完成", "complete");
    AudioManager::Instance().PlayComplete();
    VibrateUtil::VibrateOneShot();
    PlayComplete(NutColorExtension::ToRGB(TopColor()));
    // IsComplete ignores covers, so a bolt can be completed with covered nuts still in it; they
    // are revealed here.
    for (const Ref<NutEntity>& nut : _nutStack) nut->UpdateStaticMask(false, false);
}

void BoltEntity::PlayComplete(Color color) {
    // The colour is set before Play, because it applies to particles emitted from then on.
    for (const Ref<ParticleSystem>& system : completeColorParticleList) system->startColor = color;
    if (_maxSize < 5) foreCompleteParticle4->Play();
    if (_maxSize == 6) foreCompleteParticle6->Play();
    if (_maxSize == 8) foreCompleteParticle8->Play();
}

Data::Models::Entities::BoltData BoltEntity::GetSituation() const {
    Data::Models::Entities::BoltData data;
    for (const Ref<NutEntity>& nut : _nutStack) data.nuts.push_back({nut->Color()});
    // Pads the free slots with default entries: two nuts at capacity 4 give four entries.
    data.nuts.resize(_maxSize);
    return data;
}

std::string BoltEntity::GetSituationString(char free) const {
    std::string text;
    for (const Ref<NutEntity>& nut : _nutStack) text += NutColorExtension::ToChar(nut->Color());
    text.resize(_maxSize, free);
    return text;
}

std::vector<bool> BoltEntity::GetHideStates() const {
    std::vector<bool> states;
    for (const Ref<NutEntity>& nut : _nutStack) states.push_back(nut->State() == BallState::Hiding);
    return states;
}

// Takes what GetHideStates returns: an entry per nut, not per slot, bottom first. More entries
// than nuts throw; with fewer, the upper nuts keep their state.
void BoltEntity::RelinkNutStates(const std::vector<bool>& states) {
    for (std::size_t i = 0; i < states.size(); ++i) _nutStack.at(i)->UpdateStaticMask(states[i], true);
}

void BoltEntity::RefreshGuideContent(NutColor color) {
    const bool complete = IsComplete();
    fullText->SetActive(complete);
    guideIcon->Owner().SetActive(!complete);
    // IsEmpty is tested first because TopColor throws on an empty bolt. An empty bolt, or a full
    // one that is not complete, gets wrongSprite.
    guideIcon->sprite = !IsEmpty() && !IsFull() && TopColor() == color ? rightSprite : wrongSprite;
}

void BoltEntity::CloseGuideContent() {
    fullText->SetActive(false);
    guideIcon->Owner().SetActive(false);
}

}  // namespace Quillmere::Scripts::Logic::GameEntity
