// The framework's older names for the runtime kit's dispatcher. Any thread.
#pragma once

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"

namespace Zelkor::Core::Utils {

namespace SyncContextUtil {

inline Engine::SyncContext& VeltraSyncContext() {
    return Async::Dispatcher::VeltraSyncContext::Context();
}

// At once on the main thread, and queued from any other.
inline void ThreadMarshaling(std::function<void()> action) {
    Async::Dispatcher::VeltraSyncContext::Post(std::move(action));
}

}  // namespace SyncContextUtil

namespace AsyncExtension {

// co_await it to go on in that context.
inline Async::Dispatcher::VeltraContextAwaiter GetAwaiter(Engine::SyncContext& context) {
    return {&context};
}

}  // namespace AsyncExtension
}  // namespace Zelkor::Core::Utils
