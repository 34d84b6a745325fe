// How an application takes in the service framework. Main thread only, before the first scene.
#pragma once

#include "Zelkor/Core/TypeRegistry.h"

namespace Zelkor {

// The three modules and their settings. The application adds the extensions, and hands the result to the container.
Core::TypeRegistry StandardRegistry();

void RegisterComponents();

}  // namespace Zelkor
