// Turning a network unit into the request that loads it. Main thread only.
#pragma once

#include <memory>

#include "VeltraMediation/Core/Forward.h"

namespace VeltraMediation::Core {

class IRequestTransformer {
public:
    virtual ~IRequestTransformer() = default;

    // A new request that has not started. It fails at its start when the network has no client for the format.
    virtual std::shared_ptr<IRequest> ToRequest(std::shared_ptr<AdParameter> adParam, CancelToken token) = 0;
};

// Throws for anything but an interstitial or a rewarded ad.
class FullScreenRequestTransformer final : public IRequestTransformer {
public:
    explicit FullScreenRequestTransformer(std::shared_ptr<RequestParameter> reqParam)
        : _reqParam(std::move(reqParam)) {}

    std::shared_ptr<IRequest> ToRequest(std::shared_ptr<AdParameter> adParam, CancelToken token) override;

private:
    std::shared_ptr<RequestParameter> _reqParam;
};

// Throws for anything but the three standard sizes.
class BannerRequestTransformer final : public IRequestTransformer {
public:
    explicit BannerRequestTransformer(std::shared_ptr<BannerRequestParameter> reqParam)
        : _reqParam(std::move(reqParam)) {}

    std::shared_ptr<IRequest> ToRequest(std::shared_ptr<AdParameter> adParam, CancelToken token) override;

private:
    std::shared_ptr<BannerRequestParameter> _reqParam;
};

}  // namespace VeltraMediation::Core
