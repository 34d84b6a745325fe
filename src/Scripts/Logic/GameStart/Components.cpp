/*
 * Makes the GameStart component available under the name "GameStart".
 */
#include "Scripts/Components.h"

#include "Scripts/Logic/GameStart/GameStart.h"

namespace Quillmere::Scripts {

void RegisterGameStartComponents() {
    RegisterComponent<GameStart>("GameStart");
}

}  // namespace Quillmere::Scripts
