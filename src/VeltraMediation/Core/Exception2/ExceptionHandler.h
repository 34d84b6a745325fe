// Lets test builds see every exception of the process, also those that nobody awaited. Any thread.
#pragma once

#include <exception>
#include <string>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Task.h"

namespace VeltraMediation::Core {

enum class ExceptionType {
    Observed,    // The engine logged it.
    Unobserved,  // It ended a task that nobody looked at.
};
ENUM_NAMES(ExceptionType, Observed, Unobserved)

namespace ExceptionHandler {

// The type, the condition and the stack trace; raised on the main thread.
Engine::Event<ExceptionType, const std::string&, const std::string&>& ExceptionEvent();
// Starts listening, for the rest of the process. Later calls do nothing.
void Install();
// An exact repeat of the previous exception is not passed on.
Engine::Task<> DispatchException(ExceptionType type, std::string condition, std::string stackTrace);

}  // namespace ExceptionHandler

// Logs an error that has no caller to go to, and tells ExceptionHandler of it as Unobserved.
void ReportUnobserved(std::exception_ptr error);

// Runs a step whose failure must not keep a load from reporting its one result.
template <class F>
void Contain(F&& step) {
    try {
        std::forward<F>(step)();
    } catch (...) {
        ReportUnobserved(std::current_exception());
    }
}

}  // namespace VeltraMediation::Core
