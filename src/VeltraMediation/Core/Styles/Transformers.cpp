/*
 * Turns a network's ad client and a unit's parameters into a request that loads the unit and wraps
 * the fill as an ad. Each transformer checks the format, asks the network for a client and hands
 * it to MakeRequest, which sets the client up and picks the request class by the client's dynamic
 * type. Once requests listen to the client's events, while Single requests register a callback
 * under the unit id. Both do so before they load, and both build their ads through MakeAd. A
 * request must be owned by a shared_ptr, because it calls shared_from_this.
 */
#include "VeltraMediation/Core/Styles/Transformers.h"

#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"
#include "VeltraMediation/Core/Styles/Ads.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Platforms/PlatformClient.h"

namespace VeltraMediation::Core {
namespace {

// What the four unit requests share: asking their client for the unit, and making its ad.
template <class ClientType, class Ad>
class ClientRequest : public BaseRequest {
public:
    using Client = ClientType;

    // The base is initialised before _client, so it still gets a full pointer, and the move comes
    // last.
    ClientRequest(std::shared_ptr<Client> client, std::shared_ptr<RequestParameter> reqParam,
                  std::shared_ptr<AdParameter> adParam, CancelToken token)
        : BaseRequest(client, std::move(reqParam), std::move(adParam), std::move(token)), _client(std::move(client)) {}

protected:
    const std::string& UnitId() const { return AdParam->ReqSdkUnitId; }

    void Load() const {
        if constexpr (IsBanner) {
            // A cast to a reference throws std::bad_cast for any other parameter type.
            // BannerRequestTransformer holds a BannerRequestParameter, so the banner requests made
            // here pass.
            const auto& banner = dynamic_cast<const BannerRequestParameter&>(*ReqParam);
            _client->LoadAd(UnitId(), banner.Size, banner.Position);
        } else {
            _client->LoadAd(UnitId());
        }
    }

    std::shared_ptr<IMediationAd> MakeAd(std::shared_ptr<IPluginAd> pluginAd) {
        // Must run before pluginAd is moved away below. A banner takes only this value from the
        // plug-in ad, while a full-screen ad also keeps the plug-in ad itself.
        const double value = AdValueTransformer::Transform(pluginAd.get(), *AdParam);
        const auto ad = std::make_shared<Ad>(shared_from_this(), _client, value);
        if constexpr (!IsBanner) ad->AttachPluginAd(std::move(pluginAd));
        return ad;
    }

    const std::shared_ptr<Client> _client;

private:
    static constexpr bool IsBanner = std::derived_from<Ad, IBannerAd>;
};

template <class Client, class Ad>
class OnceRequest final : public ClientRequest<Client, Ad> {
public:
    using ClientRequest<Client, Ad>::ClientRequest;

private:
    // The handlers are added before Load, so an outcome that is reported during that call is not
    // missed. Bids and fills first become ads through MakeAd, while failures go straight to
    // BaseRequest.
    void RequestImpl() override {
        AdLoadEvents& events = *this->_client;
        events.OnAdBiddingSuccessEvent += {this, &OnceRequest::OnBid};
        events.OnAdBiddingFailureEvent += {this, &BaseRequest::OnBiddingFailure};
        events.OnAdLoadedEvent += {this, &OnceRequest::OnFill};
        events.OnAdFailedToLoadEvent += {this, &BaseRequest::OnFailed};
        this->Load();
    }

    void OnBid(std::shared_ptr<IPluginAd> pluginAd) { this->OnBiddingSuccess(this->MakeAd(std::move(pluginAd))); }
    void OnFill(std::shared_ptr<IPluginAd> pluginAd) { this->OnSuccess(this->MakeAd(std::move(pluginAd))); }
};

template <class Client, class Ad>
class SingleRequest : public ClientRequest<Client, Ad>, public ILoadCallback {
public:
    using ClientRequest<Client, Ad>::ClientRequest;

private:
    void RequestImpl() override {
        // The callback is filed under the unit id, together with the pointer that owns this
        // request. It has to be in place before Load, in case the client answers at once.
        this->_client->SetLoadCallback(this->UnitId(), {this->shared_from_this(), this});
        this->Load();
    }

    void OnLoadSuccess(std::shared_ptr<IPluginAd> pluginAd) override {
        this->OnSuccess(this->MakeAd(std::move(pluginAd)));
    }
    void OnLoadFailed(ErrorClient error) override { OnFailed(std::move(error)); }

    // Being an override, this handles each failure that arrives through OnFailed, not just those
    // from OnLoadFailed. The load is stopped for this unit and this callback before the base deals
    // with the error.
    void OnFailed(ErrorClient error) override {
        this->_client->StopLoad(this->UnitId(), *this);
        BaseRequest::OnFailed(std::move(error));
    }
};

using OnceFullScreenRequest = OnceRequest<TimesFullScreenClient, OnceFullScreenAd>;
using OnceBannerRequest = OnceRequest<TimesBannerClient, OnceBannerAd>;
using SingleBannerRequest = SingleRequest<SingleBannerClient, SingleBannerAd>;

class SingleFullScreenRequest final : public SingleRequest<SingleFullScreenClient, SingleFullScreenAd> {
public:
    using SingleRequest::SingleRequest;

private:
    // The shared client may still hold an earlier fill of this unit.
    std::shared_ptr<IMediationAd> TryGenerateAd() override {
        // IsReady is asked only when there is a record. A missing or unready fill gives null
        // instead of an ad.
        auto record = _client->GetPluginAd(UnitId());
        return record && _client->IsReady(UnitId()) ? MakeAd(std::move(record)) : nullptr;
    }
};

// Prepares the client for the unit, and wraps it in the request that fits its kind.
template <class Once, class Single>
std::shared_ptr<IRequest> MakeRequest(const std::shared_ptr<BaseAdClient>& client,
                                      const std::shared_ptr<RequestParameter>& reqParam,
                                      const std::shared_ptr<AdParameter>& adParam, const CancelToken& token) {
    // The client is set up before any request holds it. A null client skips this, fails both casts
    // below and ends in an EmptyRequest, as does a client of neither kind.
    if (client) {
        client->OnInit({reqParam->Style, adParam->Platform()});
        client->OnInstantUpdate(*adParam);
        if (const auto bridge = client->GetProxyClient()) bridge->ConfigParams(*reqParam, *adParam);
    }
    // Tried first, so a client that is of both kinds gets the Once request.
    if (const auto times = std::dynamic_pointer_cast<typename Once::Client>(client))
        return std::make_shared<Once>(times, reqParam, adParam, token);
    if (const auto single = std::dynamic_pointer_cast<typename Single::Client>(client))
        return std::make_shared<Single>(single, reqParam, adParam, token);
    return std::make_shared<EmptyRequest>(client, reqParam, adParam, token);
}

}  // namespace

std::shared_ptr<IRequest> FullScreenRequestTransformer::ToRequest(std::shared_ptr<AdParameter> adParam,
                                                                  CancelToken token) {
    const ADStyle style = _reqParam->Style;
    // Refused before a client is created. Past this point, anything but a reward is an
    // interstitial.
    if (style != ADStyle::Interstitial && style != ADStyle::Reward) throw NotSupported(Engine::EnumName(style));
    IPlatformClient& network = *adParam->PlatformClient;
    const auto client = style == ADStyle::Reward ? network.CreateRewardClient() : network.CreateInterstitialClient();
    return MakeRequest<OnceFullScreenRequest, SingleFullScreenRequest>(client, _reqParam, adParam, token);
}

std::shared_ptr<IRequest> BannerRequestTransformer::ToRequest(std::shared_ptr<AdParameter> adParam, CancelToken token) {
    // The whole size is compared, not just width and height. An anchored adaptive size of width
    // 320 has height 0 and another banner type, so it matches none of the three sizes and is
    // refused below.
    const bool strip = Utils::BannerOrLeaderBoard(_reqParam->Size);
    if (!strip && _reqParam->Size != ADSize::MediumRectangle) throw NotSupported(_reqParam->Size.ToString());
    IPlatformClient& network = *adParam->PlatformClient;
    const auto client = strip ? network.CreateBannerClient() : network.CreateMRecClient();
    return MakeRequest<OnceBannerRequest, SingleBannerRequest>(client, _reqParam, adParam, token);
}

}  // namespace VeltraMediation::Core
