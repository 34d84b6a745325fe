/*
 * Fills the component registry for the home scene: cameras and controller, guide mask, dioramas
 * and their animated sub-models. Each class goes in under a text name that equals its class name,
 * so renaming a class means looking at its string too. RegisterHomeComponents also sets up the
 * console commands of GradientPack.
 */
#include "Scripts/Components.h"

#include "Scripts/Logic/GameHome/HomeController.h"
#include "Scripts/Logic/Guide/GuideMask.h"
#include "Scripts/Logic/SceneModel/Backdrop.h"
#include "Scripts/Logic/SceneModel/ComingSoonSceneModel.h"
#include "Scripts/Logic/SceneModel/SceneCompleteEffect.h"
#include "Scripts/Logic/SceneModel/SceneModel.h"
#include "Scripts/Logic/SceneModel/SubItem/ThemedSubModels.h"

namespace Quillmere::Scripts {

void RegisterHomeComponents() {
    using namespace Logic::GameHome;
    RegisterComponent<HomeCamera>("HomeCamera");
    RegisterComponent<HomeCamFov>("HomeCamFov");
    RegisterComponent<HomeController>("HomeController");
    RegisterComponent<Logic::Guide::GuideMask>("GuideMask");

    using namespace Logic::SceneModel;
    // Using-directives add up until the function ends, so the GameHome names remain visible here.
    // A class name present in two of the opened namespaces would be ambiguous and need qualifying.
    RegisterComponent<BackGroup>("BackGroup");
    RegisterComponent<ComingSoonSceneModel>("ComingSoonSceneModel");
    RegisterComponent<GradientPack>("GradientPack");
    RegisterComponent<HomeSceneLoader>("HomeSceneLoader");
    RegisterComponent<LightingPack>("LightingPack");
    RegisterComponent<SceneCompleteEffect>("SceneCompleteEffect");
    RegisterComponent<SceneItemModel>("SceneItemModel");
    RegisterComponent<SceneModel>("SceneModel");
    RegisterComponent<ScrewNPC::ScrewCharacter>("ScrewCharacter");
    RegisterComponent<SpriteSetHide>("SpriteSetHide");
    // A static call, so the commands need no GradientPack object in a scene.
    GradientPack::RegisterConsoleCommands();

    using namespace SubItem;
    // SubItem is itself looked up through the directives above, so this block has to follow them.
    RegisterComponent<SubItemModel>("SubItemModel");
    RegisterComponent<BreezyFarmCowSubModel>("BreezyFarmCowSubModel");
    RegisterComponent<BreezyFarmDogSubModel>("BreezyFarmDogSubModel");
    RegisterComponent<BreezyFarmDuckSubModel>("BreezyFarmDuckSubModel");
    RegisterComponent<ComfyCampingFishSubModel>("ComfyCampingFishSubModel");
    RegisterComponent<PolarExpeditionCraneSubModel>("PolarExpeditionCraneSubModel");
    RegisterComponent<PolarExpeditionIce>("PolarExpeditionIce");
    RegisterComponent<PolarExpeditionPenguin>("PolarExpeditionPenguin");
    RegisterComponent<PolarExpeditionShipPlanSubModel>("PolarExpeditionShipPlanSubModel");
    RegisterComponent<WesternEchoesEagleSubItem>("WesternEchoesEagleSubItem");
}

}  // namespace Quillmere::Scripts
