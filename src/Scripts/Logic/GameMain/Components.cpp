/*
 * Registers the components of the level scene, from its controller, pools and grid to the bolts
 * and nuts, each under a text name equal to its class name.
 */
#include "Scripts/Components.h"

#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Logic/GameMain/GamePoolCollection.h"
#include "Scripts/Logic/GameMain/Grid/SortGrid.h"

namespace Quillmere::Scripts {

void RegisterLevelComponents() {
    RegisterComponent<Logic::GameController>("GameController");
    RegisterComponent<Logic::GamePoolCollection>("GamePoolCollection");
    RegisterComponent<Logic::SortGrid>("SortGrid");
    RegisterComponent<Logic::GameEntity::BoltEntity>("BoltEntity");
    RegisterComponent<Logic::GameEntity::NutEntity>("NutEntity");
}

}  // namespace Quillmere::Scripts
