// Bakes the modelling language (docs/dioramas.md) into meshes and templates.
#pragma once

#include "bake/Baker.h"

namespace Bake {

inline constexpr int ModelVersion = 4;

// NAME.model becomes the template NAME, with its meshes in the folder NAME.
void BakeModel(Job& job);
// NAME.diorama does too, and adds NAME/Data, its record for the list of dioramas, and NAME/Walk, its timeline.
void BakeDiorama(Job& job);

}  // namespace Bake
