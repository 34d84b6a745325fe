/*
 * Swaps the renderer's material for the grey one and puts the remembered original back afterwards.
 */
#include "Scripts/Util/ModelSetGray.h"

#include "Engine/Render/MeshRenderer.h"

namespace Quillmere::Scripts {

void ModelSetGray::SetGray(bool isGray) {
    // Without this a second grey call would remember the grey material as the original.
    if (isGray == _isGray) return;
    auto& shown = ShownMaterial();
    if (isGray) _material = shown;
    shown = isGray ? grayMaterial : _material;
    _isGray = isGray;
}

std::shared_ptr<const Material>& ModelSetGray::ShownMaterial() const {
    return Owner().Require<MeshRenderer>().material;
}

}  // namespace Quillmere::Scripts
