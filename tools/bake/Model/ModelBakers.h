// Bakes the modelling language (docs/dioramas.md) into meshes and templates.
#pragma once

#include "bake/Baker.h"

namespace Bake {

// NAME.model becomes the template NAME, with its meshes in the folder NAME.
Baker ModelBaker();
// NAME.diorama does too, and adds NAME/Data, its record for the list of dioramas, and NAME/Walk, its timeline.
Baker DioramaBaker();
// Files of props, which only those two read.
Baker PropsBaker();

}  // namespace Bake
