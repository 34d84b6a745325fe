#include "Scripts/Components.h"

namespace Quillmere::Scripts {

void RegisterComponents() {
    RegisterArchitectureComponents();
    RegisterGameUIComponents();
    RegisterSpriteAnimatorComponents();
    RegisterUtilComponents();
}

}  // namespace Quillmere::Scripts
