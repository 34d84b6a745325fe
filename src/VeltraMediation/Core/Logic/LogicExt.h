// A session's extensions, which see what happens to each of its units. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"

namespace VeltraMediation::Core {

class ILogicExt {
public:
    virtual ~ILogicExt() = default;

    virtual void OnSingleAdRequest(BaseRequest& request) = 0;
    virtual void OnSingleAdBiddingSuccess(const std::shared_ptr<IMediationAd>& bid) = 0;
    virtual void OnSingleAdBiddingFailure(BaseRequest& request, const ErrorClient& error) = 0;
    virtual void OnSingleAdLoaded(const std::shared_ptr<IMediationAd>& ad) = 0;
    virtual void OnSingleAdFailToLoad(BaseRequest& request, const ErrorClient& error) = 0;
};

using LogicExt = std::vector<std::shared_ptr<ILogicExt>>;

// The extensions that a session of these units calls for, already running.
LogicExt CreateLogicExt(const std::shared_ptr<RequestParameter>& reqParam, const AdParameters& units);

}  // namespace VeltraMediation::Core
