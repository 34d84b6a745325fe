// The loaded ads, by format and by the kind of client that holds them. Main thread only.
#pragma once

#include "VeltraMediation/Core/Styles/Client/SingleClients.h"
#include "VeltraMediation/Core/Styles/Client/TimesClients.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace VeltraMediation::Core {

// Lends out its client's events, so the ads of a bid and of its fill hear the same.
template <class Format, class Events, class ClientType>
class OnceAd final : public Format {
public:
    OnceAd(std::shared_ptr<IRequest> request, const std::shared_ptr<ClientType>& client, double value)
        : Format(std::move(request), client, value), _events(*client) {}

    Events& Content() override { return _events; }

private:
    Events& _events;
};

using OnceFullScreenAd = OnceAd<IFullScreenAd, FullScreenAdContentEvents, TimesFullScreenClient>;
using OnceBannerAd = OnceAd<IBannerAd, BannerAdContentEvents, TimesBannerClient>;

// Has events of its own, which the shared client raises from the ad's Show until its Dispose.
template <class Format, class Events>
class SingleAd : public Format {
public:
    SingleAd(std::shared_ptr<IRequest> request, const std::shared_ptr<SingleClient<Events>>& client, double value)
        : Format(std::move(request), client, value), _shared(*client) {}

    Events& Content() final { return _events; }

    void Dispose() final {
        _shared.StopWatch(this->UnitId(), _events);
        _watched = false;
    }
    void Destroy() final {
        Format::Destroy();
        _watched = false;
    }

private:
    void ShowImpl() final {
        if (!std::exchange(_watched, true))
            _shared.StartWatch(this->UnitId(), std::shared_ptr<Events>(this->shared_from_this(), &_events));
        Format::ShowImpl();
    }

    SingleClient<Events>& _shared;
    Events _events;
    bool _watched = false;
};

using SingleBannerAd = SingleAd<IBannerAd, BannerAdContentEvents>;

// Its winner's mark lives in the network's record. So every ad made from one fill shares it, and only the unit's next
// fill clears it.
class SingleFullScreenAd final : public SingleAd<IFullScreenAd, FullScreenAdContentEvents> {
public:
    using SingleAd::SingleAd;

    DispatchSource GetDispatchSource() const override;
    void SetDispatchSource(DispatchSource source) override;

private:
    RevenuePluginAd& Record() const;
};

}  // namespace VeltraMediation::Core
