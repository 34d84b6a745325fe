#include "Scripts/Components.h"

#include "Scripts/Util/ModelSetGray.h"

namespace Quillmere::Scripts {

void RegisterUtilComponents() {
    RegisterComponent<ModelSetGray>("ModelSetGray");
}

}  // namespace Quillmere::Scripts
