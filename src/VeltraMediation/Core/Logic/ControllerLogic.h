// What a load session drives. Main thread only.
#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Trace/Results.h"

namespace VeltraMediation::Core {

class IRequestTransformer;

class IControllerLogic {
public:
    IControllerLogic(std::shared_ptr<RequestParameter> reqParam, std::shared_ptr<IRequestTransformer> transformer)
        : ReqParam(std::move(reqParam)), ReqTransformer(std::move(transformer)) {}
    virtual ~IControllerLogic() = default;

    // Once. OnResultEvent follows exactly once, possibly before this returns; until then the logic keeps itself alive.
    virtual void Start() = 0;
    // Cancels what is still loading. The result still comes, with the best ad so far.
    virtual void Stop() = 0;

    const std::shared_ptr<RequestParameter> ReqParam;
    const std::shared_ptr<IRequestTransformer> ReqTransformer;

    // Both are cleared after the result.
    Engine::Event<const std::shared_ptr<IMediationAd>&> OnSingleLoadedEvent;
    Engine::Event<const SessionResult&> OnResultEvent;
};

}  // namespace VeltraMediation::Core
