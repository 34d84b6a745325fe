#include "Foundation/Target33.Compat/Target33Compat.h"

namespace Foundation::Target33::Compat {

void Target33CompatHandler::StartChecked() {
    Device::Java::Class("com.target33.compat.CompatHandler").CallStatic("startCompat");
}

RequestPermissionCallback::RequestPermissionCallback() : Proxy("com.target33.compat.RequestPermissionCallback") {
    On("OnGranted", [this] { awaitable.NotifyCompleted(PermissionResult::Granted); });
    On("OnDenied", [this](bool neverRemind) {
        awaitable.NotifyCompleted(neverRemind ? PermissionResult::DeniedWithNeverRemind : PermissionResult::Denied);
    });
}

}  // namespace Foundation::Target33::Compat
