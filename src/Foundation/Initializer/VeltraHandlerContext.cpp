#include "Foundation/Initializer/VeltraHandlerContext.h"

namespace Foundation::Initializer {

void VeltraHandlerContext::Start() {
    _started = true;
    OnStartEvent();
    OnStartEvent.Clear();
}

}  // namespace Foundation::Initializer
