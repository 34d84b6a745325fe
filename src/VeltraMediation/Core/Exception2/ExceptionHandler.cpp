/*
 * Brings logged exceptions and unobserved task errors together in one event. Install hooks up both
 * sources, and DispatchException moves to the main thread, drops a repeat and raises the event.
 * ReportUnobserved joins in by starting a task that fails with nobody awaiting it.
 */
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"

namespace VeltraMediation::Core {
namespace {

Engine::Task<> FailWith(std::exception_ptr error) {
    std::rethrow_exception(error);
    // Never reached, but it makes this a coroutine, so the error ends the task instead of being
    // thrown at the caller.
    co_return;
}

void OnUnobservedError(std::exception_ptr error) {
    // An exception carries no stack of its own.
    ExceptionHandler::DispatchException(ExceptionType::Unobserved,
                                        fmt::format("A task failed unobserved.******{}", Engine::Describe(error)), "");
}

void OnLogMessage(const Engine::LogEntry& entry) {
    // This also drops the plain error that DispatchException logs when a handler throws.
    if (entry.type != Engine::LogType::Exception) return;
    ExceptionHandler::DispatchException(ExceptionType::Observed, entry.message, entry.stack);
}

}  // namespace

Engine::Event<ExceptionType, const std::string&, const std::string&>& ExceptionHandler::ExceptionEvent() {
    // Never deleted, so it can still be used while the process exits.
    static auto& event = *new Engine::Event<ExceptionType, const std::string&, const std::string&>;
    return event;
}

void ExceptionHandler::Install() {
    static std::atomic<bool> installed = false;
    if (installed.exchange(true)) return;
    Engine::OnUnobservedError() += &OnUnobservedError;
    Engine::Log::OnMessage() += &OnLogMessage;
}

Engine::Task<> ExceptionHandler::DispatchException(ExceptionType type, std::string condition, std::string stackTrace) {
    co_await Async::Dispatcher::VeltraSyncContext::WaitForVeltraThread();

    // Touched only after the move to the main thread, so it needs no lock. Just the last key is
    // kept: A, B, A is passed on three times.
    static auto& lastExceptionKey = *new std::string;
    const std::string key = condition + stackTrace;
    if (std::exchange(lastExceptionKey, key) == key) co_return;
    try {
        ExceptionEvent()(type, condition, stackTrace);
    } catch (...) {
        // As an exception it would come straight back here, without end.
        Engine::Log::Error(Engine::Describe(std::current_exception()));
    }
}

void ReportUnobserved(std::exception_ptr error) {
    FailWith(std::move(error));
}

}  // namespace VeltraMediation::Core
