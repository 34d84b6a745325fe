// The shapes of the modelling language: from a statement's arguments to a painted surface. Any thread.
#pragma once

#include <string_view>

#include "bake/Model/Geometry.h"

namespace Bake::Model {

bool IsShape(std::string_view word);

// Takes all the arguments. `coat` holds what the shape inherits, and `seed` shapes its roughness.
Surface MakeShape(std::string_view word, Arguments& arguments, Coat coat, Detail detail, float seed);

}  // namespace Bake::Model
