#include "Scripts/Logic/Analysis/AnalysisManager.h"

#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Core/Zel.h"

namespace Quillmere::Scripts::AnalysisManager {

namespace {

using Zelkor::Analysis::IAnalysis;

// Resolved once, at the first use, which runs the framework's registration. Null when the framework publishes no
// analytics module (the container warns of it then): the game plays on without.
IAnalysis* Analysis() {
    static auto& analysis = *new std::shared_ptr<IAnalysis>(Zelkor::Core::Zel::Resolve<IAnalysis>());
    return analysis.get();
}

}  // namespace

void SendNormalEvent(std::string name, Zelkor::Analysis::EventParameters parameters) {
    if (IAnalysis* analysis = Analysis()) analysis->SendEvent(std::move(name), false, std::move(parameters));
}

void SendSensitivityEvent(std::string name, Zelkor::Analysis::EventParameters parameters) {
    if (IAnalysis* analysis = Analysis()) analysis->SendEvent(std::move(name), true, std::move(parameters));
}

void SetUserProperty(std::string key, std::string value) {
    if (IAnalysis* analysis = Analysis()) analysis->SetUserProperty(std::move(key), std::move(value));
}

}  // namespace Quillmere::Scripts::AnalysisManager
