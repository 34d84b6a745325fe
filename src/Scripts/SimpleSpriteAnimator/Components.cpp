/*
 * Registers the sprite animator as a component under the name "SpriteAnimator".
 */
#include "Scripts/Components.h"

#include "Scripts/SimpleSpriteAnimator/SpriteAnimator.h"

namespace Quillmere::Scripts {

void RegisterSpriteAnimatorComponents() {
    RegisterComponent<SimpleSpriteAnimator::SpriteAnimator>("SpriteAnimator");
}

}  // namespace Quillmere::Scripts
