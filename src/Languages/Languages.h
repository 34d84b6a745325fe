// Texts in sixteen languages (docs/languages.md).
#pragma once

namespace Languages {

// Lets templates and scenes use the self-localising components.
void RegisterComponents();

}  // namespace Languages
