/*
 * Runs a playable diorama: OnInit ties the record to the terrain, items and character, Active
 * starts them when the camera arrives, and OnItemUnlock carries a purchase on to the next item or
 * to the completion. The store is written before the matching show plays, so a show that is cut
 * short loses no progress. `_inView` is set as soon as the diorama is activated, `_active` only
 * after the intro and the opening; sound follows `_active`. The shows run under the home lock, and
 * each count taken must be given back.
 */
#include "Scripts/Logic/SceneModel/SceneModel.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Guide/GuideManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/SceneModel/Purchase.h"
#include "Scripts/Logic/SceneModel/SceneCompleteEffect.h"

namespace Quillmere::Scripts::Logic::SceneModel {
namespace {

using namespace Data::Collections;
using LogUtils::SceneModelLog;

constexpr auto Cut = "Cut";

}  // namespace

void SceneModel::Read(Field fields) {
    BaseSceneModel::Read(fields);
    fields("zoomMulti", zoomMulti);
    fields("zoomInDuration", zoomInDuration);
    fields("zoomOutDuration", zoomOutDuration);
}

void SceneModel::OnInit(std::shared_ptr<SceneModelData> data) {
    _animator = GetComponent<Animator>();
    // The intro triggers a state and waits for a state's length, so an animator without states is
    // refused at once.
    if (!_animator || !_animator->HasStates()) throw std::logic_error("SceneModel no animator");
    SceneModelLog(fmt::format("run time anim controller is {}", Owner().name));

    SceneModelLog(fmt::format("开始初始化场景 {}", data->id));
    BaseSceneModel::OnInit(std::move(data));
    InitCharacter();
    InitItems();
    // Only an unlocked diorama has something on offer; a locked or completed one needs no more
    // than its items.
    if (State() == SceneModelState::Unlock) {
        InitOffer();
    } else if (State() != SceneModelState::Lock && State() != SceneModelState::Complete) {
        throw std::out_of_range(fmt::format("Diorama {} is in no known state.", SceneData().id));
    }
    GameEventHandler::Instance().Register(EventID::OnSoundEnable, this, &SceneModel::OnSoundEnable);
}

void SceneModel::OnRelease() {
    ListenForUnlock(false);
    GameEventHandler::Instance().Unregister(EventID::OnSoundEnable, this, &SceneModel::OnSoundEnable);
}

void SceneModel::InitCharacter() {
    GameObject* place = Owner().FindChild("Character");
    if (!place) return;
    character = LoadManager::Instantiate(LoadAddress::SceneModel, "Character", place)
                    .GetComponentInChildren<ScrewNPC::ScrewCharacter>();
    character->Init(SceneData().characterData);
    // Stays out of sight until UpdateCharacter or OnItemRevealed shows it.
    character->Owner().SetActive(false);
}

void SceneModel::InitItems() {
    for (const SceneItemData& data : SceneData().itemModels) {
        SceneModelLog("尝试索引Item - " + data.name);
        // The item's name in the record is also the name of its child object, so renaming one
        // means renaming the other.
        auto& item = Owner().Child(data.name).Require<SceneItemModel>();
        (data.type == SceneItemType::Terrain ? terrain : itemList.emplace_back()) = item;
        item.Init(data);
    }
    if (!terrain) throw std::logic_error(fmt::format("Diorama {} has no terrain.", SceneData().id));
}

void SceneModel::InitOffer() {
    // The game was closed between the last completion and this diorama's opening.
    if (terrain->State() == SceneItemState::Lock) {
        // With the terrain stored as unlocked, HandleUnlockLogic later finds nothing to open and
        // plays no opening show.
        SceneModelSettings::UpdateItem(SceneData().id, terrain->ID(), SceneItemState::Unlock);
        terrain->Active();
        SceneModelLog("补充激活地形");
    }

    int offeredID = OfferedItemID();
    if (offeredID == -1) {
        const auto allAre = [this](SceneItemState state) {
            return std::ranges::all_of(itemList, [state](const auto& item) { return item->State() == state; });
        };
        // Nothing on offer is acceptable only while every item is hidden. All built would call for
        // a completed diorama, and a mixture without an offer cannot be continued.
        if (!allAre(SceneItemState::Hide)) {
            throw std::logic_error(allAre(SceneItemState::Unlock) ? "场景物品全部解锁但场景状态仍是unlock"
                                                                  : "还有这事？");
        }
        // Opened in advance, before an update brought it.
        offeredID = itemList.at(0)->ID();
        // The store comes first: RefreshSubItems reads the state, and the parts were switched off
        // when the item was initialised as hidden.
        SceneModelSettings::UpdateItem(SceneData().id, offeredID, SceneItemState::Lock);
        Item(offeredID).RefreshSubItems();
    }
    Item(offeredID).LoadStarPopup();
}

void SceneModel::Active(bool first) {
    // The task is not awaited, so Active returns while the intro may still be playing.
    if (State() != SceneModelState::Lock) Activate(first);
}

Task<> SceneModel::Activate(bool first) {
    // Before any wait, because the bubble takes taps already.
    if (State() == SceneModelState::Unlock) ListenForUnlock(true);
    // Set before the intro, so that Inactive can clear it during the wait and the check afterwards
    // notices.
    _inView = true;
    if (first) co_await PlayCutAnimation();
    // Left during the intro, it would play and sound on out of sight.
    if (!_inView) co_return;
    // An opening show has already dealt with the character through OnItemRevealed. Otherwise it is
    // brought in here, half a second later on the first view, and the rest does not wait for it.
    if (!co_await HandleUnlockLogic()) UpdateCharacter(first ? 0.5f : 0);
    _active = true;
    SetItemActive(true);
    Idle();
}

Task<> SceneModel::PlayCutAnimation() {
    _animator->SetTrigger(Cut);
    co_await Delay(_animator->CurrentState().length, DestroyToken());
    _animator->ResetTrigger(Cut);
}

Task<bool> SceneModel::HandleUnlockLogic() {
    if (State() != SceneModelState::Unlock || terrain->State() != SceneItemState::Lock) co_return false;
    // Stored before the show, so a later activation finds the terrain unlocked and does not open
    // it again.
    SceneModelSettings::UpdateItem(SceneData().id, terrain->ID(), SceneItemState::Unlock);
    co_await Enter();
    co_return true;
}

Task<> SceneModel::Enter() {
    // Holds the lock over the whole opening, so that the row ignores steps until the first item
    // stands.
    ++SceneModelSettings::SceneLockCount;
    co_await terrain->Unlock();
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelUnlock, Context());

    // This item was put on offer in the store together with the terrain, when the previous diorama
    // was completed. Without an offer, Item throws on the -1.
    SceneItemModel& item = Item(OfferedItemID());
    co_await item.Enter();
    item.LoadStarPopup();
    OnItemRevealed(item);
    --SceneModelSettings::SceneLockCount;
}

Task<> SceneModel::UpdateCharacter(float waitTime) {
    if (!character) co_return;
    // The character belongs to one item and appears once that is on offer: if its item is 3, it
    // stays away while 2 is offered and comes when 3 is. A completed diorama skips this test.
    if (State() == SceneModelState::Unlock && OfferedItemID() < CharacterItemID()) co_return;
    co_await Delay(waitTime, DestroyToken());
    character->Owner().SetActive(true);
    character->Active();
}

void SceneModel::Inactive() {
    // A locked diorama was never activated, so there is nothing to stop.
    if (State() == SceneModelState::Lock) return;
    _inView = _active = false;
    if (character) character->Inactive();
    SetItemActive(false);
    StopIdle();
}

void SceneModel::SetItemActive(bool active) {
    const auto set = active ? &SceneItemModel::Active : &SceneItemModel::Inactive;
    std::invoke(set, *terrain);
    for (const auto& item : itemList) std::invoke(set, *item);
}

void SceneModel::OnSoundEnable(bool value) {
    // A diorama that is not active gets false even when sound is switched on, and so stays silent.
    terrain->OnSoundEnable(value && _active);
    for (const auto& item : itemList) item->OnSoundEnable(value && _active);
}

void SceneModel::ListenForUnlock(bool listen) {
    // Repeating the same value does nothing. Each activation may therefore ask to listen without
    // registering twice, and OnRelease may stop without knowing whether it listened.
    if (std::exchange(_registeredUnlock, listen) == listen) return;
    if (listen) {
        GameEventHandler::Instance().Register(EventID::OnItemModelUnlocked, this, &SceneModel::OnItemUnlock);
    } else {
        GameEventHandler::Instance().Unregister(EventID::OnItemModelUnlocked, this, &SceneModel::OnItemUnlock);
    }
}

Task<> SceneModel::OnItemUnlock(ItemModelContext context) {
    const int sceneID = SceneData().id;
    if (context.SceneID != sceneID) {
        throw std::invalid_argument(
            fmt::format("错误的解锁事件，上下文id为 {} ，场景id为 {} ", context.SceneID, sceneID));
    }
    // Everything is stored before the first wait; from here on only the shows are left.
    const int nextID = StorePurchase(sceneID, context.ItemID);
    const bool complete = nextID == -1;
    // Nothing is left to buy, so it stops listening before the final show.
    if (complete) ListenForUnlock(false);

    SceneModelLog(fmt::format("开始解锁物品 {}", context.ItemID));
    co_await Item(context.ItemID).Unlock();

    if (complete) {
        SceneModelLog(fmt::format("开始完成场景 {}", sceneID));
        // Unlock ends when the item touches down. This second lets its last bounce, 0.35 seconds
        // by default, finish before the whole diorama is scaled.
        co_await Delay(1, DestroyToken());
        co_await Complete();
        --SceneModelSettings::SceneLockCount;
        co_return;
    }

    SceneModelLog(fmt::format("开始解除物品隐藏 {}", nextID));
    SceneItemModel& next = Item(nextID);
    // The bubble is loaded as the callback, so it begins on touchdown and the character does not
    // wait for it.
    co_await next.Enter({&next, &SceneItemModel::LoadStarPopup});
    OnItemRevealed(next);
    // The count is not taken in this method, so it must already be held when the event arrives.
    // Both ways out give it back.
    --SceneModelSettings::SceneLockCount;

    // This wait outlasts the scene: the guide is also settled for a player who has left.
    co_await Delay(2);
    GuideManager::Instance().TriggerGuide(GuideTriggerID::OnSceneItemUnlock);
}

void SceneModel::OnItemRevealed(const SceneItemModel& item) {
    // The reveal plays FirstActive; later visits go through UpdateCharacter and play Active.
    if (!character || item.ID() != CharacterItemID()) return;
    character->Owner().SetActive(true);
    character->FirstActive();
}

Task<> SceneModel::Complete() {
    SceneModelContext context = Context();
    // Changes only this copy, which serves both the start and the end event.
    context.GradientOffset = 0;
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelCompleteStart, context);
    co_await Tweens::Scale(Owner(), zoomMulti, zoomInDuration);

    const Ref effect = LoadManager::InstantiateComponent<SceneCompleteEffect>(
        LoadAddress::UI, "SceneCompleteEffect", &UIManager::Instance().PopupCanvas->Owner());
    AudioManager::Instance().PlaySceneComplete();
    co_await Delay(2, DestroyToken());

    // Fades while the diorama shrinks back. The effect is released after the shrinking, so
    // `zoomOutDuration` should not be shorter than the fade.
    effect->Exit();
    co_await Tweens::Scale(Owner(), 1.f, zoomOutDuration);
    LoadManager::ReleaseGO(effect->Owner());
    // Comes last, because the loader answers it by moving the camera on.
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelCompleteEnd, context);
}

SceneItemModel& SceneModel::Item(int id) const {
    for (const auto& item : itemList) {
        if (item->ID() == id) return *item;
    }
    throw std::logic_error("还有这事？");
}

// Gives -1 when nothing is on offer; InitOffer checks for that, while Item throws on it.
int SceneModel::OfferedItemID() const {
    const int id = SceneModelSettings::GetNextLockedItemID(SceneData().id);
    SceneModelLog(fmt::format("待解锁物品id为 {}", id));
    return id;
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
