// The bridge to the Java helper that adapts the app to Android's API level 33. The bridge's exceptions reach the
// caller.
#pragma once

#include "Device/Java.h"
#include "Foundation/Async.Dispatcher/Operations.h"

namespace Foundation::Target33::Compat {

namespace Target33CompatHandler {

// Once, before the first scene loads.
void StartChecked();

}  // namespace Target33CompatHandler

enum class PermissionResult { Granted, Denied, DeniedWithNeverRemind };

// Takes the Java side's answer to a permission request.
class RequestPermissionCallback final : public Device::Java::Proxy {
public:
    RequestPermissionCallback();

    // Completes on the thread that made this callback.
    const Async::Dispatcher::CallbackOperation<PermissionResult> awaitable;
};

}  // namespace Foundation::Target33::Compat
