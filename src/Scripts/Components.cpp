#include "Scripts/Components.h"

namespace Quillmere::Scripts {

void RegisterComponents() {
    RegisterArchitectureComponents();
    RegisterGameStartComponents();
    RegisterGameUIComponents();
    RegisterSpriteAnimatorComponents();
    RegisterUtilComponents();
}

}  // namespace Quillmere::Scripts
