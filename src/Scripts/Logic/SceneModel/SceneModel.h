// A diorama that the player builds, item by item. Main thread only.
//
// Progress is stored first and shown afterwards, so whoever leaves during a show finds its outcome on return. The flows
// end with the home scene, and leave its lock alone from then on.
#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Scripts/Logic/SceneModel/BaseSceneModel.h"
#include "Scripts/Logic/SceneModel/SceneItemModel.h"
#include "Scripts/Logic/SceneModel/ScrewNPC/ScrewCharacter.h"

namespace Quillmere::Scripts::Logic::SceneModel {

// Its object has an animator with the trigger "Cut", a child with a SceneItemModel for each item of the record and,
// where the screw character lives, a child "Character".
class SceneModel final : public BaseSceneModel {
public:
    // Throws for an open diorama that has nothing on offer although something is built.
    void OnInit(std::shared_ptr<SceneModelData> data) override;
    // A locked diorama ignores these two.
    void Active(bool first) override;
    void Inactive() override;
    Task<> Enter() override;
    Task<> Complete() override;

    void Read(Field fields) override;

    // The zoom of the completion.
    float zoomMulti = 1.1f;
    float zoomInDuration = 0.3f;
    float zoomOutDuration = 0.2f;

    Ref<SceneItemModel> terrain;
    // Those that are bought, in the record's order.
    std::vector<Ref<SceneItemModel>> itemList;
    Ref<ScrewNPC::ScrewCharacter> character;

private:
    void OnRelease() override;

    void InitCharacter();
    void InitItems();
    void InitOffer();

    Task<> Activate(bool first);
    Task<> PlayCutAnimation();
    // Whether it played the opening.
    Task<bool> HandleUnlockLogic();
    Task<> UpdateCharacter(float waitTime);
    void SetItemActive(bool active);
    void OnSoundEnable(bool value);

    void ListenForUnlock(bool listen);
    // Gives back the count of the home lock that the sender took.
    Task<> OnItemUnlock(ItemModelContext context);
    void OnItemRevealed(const SceneItemModel& item);

    SceneItemModel& Item(int id) const;
    // -1 when nothing is on offer.
    int OfferedItemID() const;
    // The character comes with the reveal of this item.
    int CharacterItemID() const { return SceneData().id < 2 ? 2 : 1; }

    Ref<Animator> _animator;
    bool _inView = false;
    // In view, with the intro or the opening over.
    bool _active = false;
    bool _registeredUnlock = false;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
