// Screens made of rectangles, pictures, text and controls; see docs/ui.md.
#pragma once

namespace Engine {

// Lets templates and scenes use the UI's components.
void RegisterUIComponents();

}  // namespace Engine
