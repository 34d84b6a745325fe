/*
 * Gathers the registrations of the separate folders behind one call; a new folder's function has
 * to be added here as well.
 */
#include "Scripts/Components.h"

namespace Quillmere::Scripts {

void RegisterComponents() {
    RegisterArchitectureComponents();
    RegisterGameStartComponents();
    RegisterGameUIComponents();
    RegisterLevelComponents();
    RegisterHomeComponents();
    RegisterSpriteAnimatorComponents();
    RegisterUtilComponents();
}

}  // namespace Quillmere::Scripts
