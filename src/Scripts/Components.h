// Makes the game's components known to templates and scenes, under their class names.
#pragma once

namespace Quillmere::Scripts {

// All of the below.
void RegisterComponents();

// One for each folder, in that folder's Components.cpp.
void RegisterArchitectureComponents();
void RegisterGameStartComponents();
void RegisterGameUIComponents();
void RegisterLevelComponents();
void RegisterHomeComponents();
void RegisterSpriteAnimatorComponents();
void RegisterUtilComponents();

}  // namespace Quillmere::Scripts
