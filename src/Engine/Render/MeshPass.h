// Draws every MeshRenderer, lit and shadowed, as the frame's opaque pass. Main thread only.
#pragma once

namespace Engine {

void InstallMeshPass();

}  // namespace Engine
