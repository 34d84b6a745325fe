// Chooses a session's strategy by its placement's concurrency mode. Main thread only.
#pragma once

#include "VeltraMediation/Core/Logic/ControllerLogic.h"

namespace VeltraMediation::Core {

// Never null: a mode without a logic of its own runs as BiddingNonBidding.
std::shared_ptr<IControllerLogic> ProductLogic(std::shared_ptr<RequestParameter> reqParam,
                                               std::shared_ptr<IRequestTransformer> transformer);

}  // namespace VeltraMediation::Core
