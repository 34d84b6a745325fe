/*
 * Passes each member of a material to Field under its own name.
 */
#include "Engine/Render/Material.h"

namespace Engine {

void Material::Read(Field fields) {
    fields("color", color);
    fields("grey", grey);
    fields("additive", additive);
    fields("emission", emission);
    fields("gloss", gloss);
}

}  // namespace Engine
