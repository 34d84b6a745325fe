// The analytics module's events and user properties, found with Zel::Resolve<IAnalysis>(). Main thread only, but for
// subscribing to its events.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Zelkor/Analysis/ICondition.h"
#include "Zelkor/Analysis/Records.h"
#include "Zelkor/Core/Api.h"

namespace Zelkor::Analysis {

class IAnalysis : public ICondition,
                  public virtual Core::IAPI,
                  public virtual Core::IStatus<Core::ModuleStatus>,
                  public virtual Core::IAwaitInit {
public:
    // A sender that reaches only the services that `filter` admits. Without a filter it is the module itself.
    virtual std::shared_ptr<ICondition> CreateCondition(ConditionFilter filter) = 0;

    // The campaign that brought the player, after giving the best source a few seconds to answer.
    virtual Engine::Task<std::optional<std::string>> GetCampaign() = 0;
    // The best campaign known now.
    virtual std::optional<std::string> GetCampaignDirectly() const = 0;

    // Raised with the module and the record once the services have had it, even if no service admitted it.
    Engine::Event<IAnalysis&, const EventInfo&> OnSendEvent;
    Engine::Event<IAnalysis&, const PropertyInfo&> OnSetUserProperty;
};

}  // namespace Zelkor::Analysis
