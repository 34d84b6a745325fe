// A background thread, attached to the Java side, for sending events in order. Any thread.
#pragma once

#include <cstdint>
#include <functional>

namespace VeltraMediation::Core::EventSendHandler {

// The thread starts with the first action, and ends with the first that throws or when the process quits. An empty
// action is skipped.
void QueueTask(std::function<void()> action);

// 0, 1, 2 and so on.
std::int64_t IncreaseAndGetId();

}  // namespace VeltraMediation::Core::EventSendHandler
