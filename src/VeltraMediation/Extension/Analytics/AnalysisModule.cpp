/*
 * Hands each event to a task on the main thread, where a sender that passes events only to
 * Firebase is looked up and used. Both the lookup and the send stay inside that task, so the
 * cached sender needs no lock.
 */
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"

#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Core/Zel.h"

namespace VeltraMediation::Extension::Analytics::AnalysisModule {
namespace {

using namespace Zelkor::Analysis;

// Null while the framework has no analytics.
ICondition* Analysis() {
    // Never freed, so a task that runs during process exit can still use it. A failed lookup is
    // not remembered: the next event tries again, and events sent until analytics exists are
    // dropped.
    static auto& sender = *new std::shared_ptr<ICondition>;
    if (sender) return sender.get();
    if (const auto analysis = Zelkor::Core::Zel::Resolve<IAnalysis>())
        sender = analysis->CreateCondition([](Service::Platform to) { return to == Service::Platform::Firebase; });
    return sender.get();
}

}  // namespace

void SendEvent(std::string eventName, EventParameters parameters) {
    SendEvent(std::move(eventName), false, std::move(parameters));
}

void SendEvent(std::string eventName, bool isSensitivity, EventParameters parameters) {
    Async::Dispatcher::VeltraSyncContext::Post(
        [eventName = std::move(eventName), isSensitivity, parameters = std::move(parameters)] {
            try {
                if (ICondition* sender = Analysis()) sender->SendEvent(eventName, isSensitivity, parameters);
            } catch (...) {
                Engine::Log::Error("Analytic error:" + Engine::Describe(std::current_exception()));
            }
        });
}

}  // namespace VeltraMediation::Extension::Analytics::AnalysisModule
