// The types that the SDK's layers hand to one another, declared for headers that only point at them.
#pragma once

namespace VeltraMediation::Core {

class AdParameter;
class BannerRequestParameter;
class BaseAdClient;
class BaseRequest;
class CancelToken;
class IAccessProtocol;
class IAdErrorClient;
class IAdPopper;
class IBannerAd;
class IControllerLogic;
class IFullScreenAd;
class IMediationAd;
class IMediationApi;
class IPlatformClient;
class IPluginAd;
class IRequestTransformer;
class MediationApiImpl;
class RequestParameter;
class SessionResult;
struct AdInfo;
struct AdRevenuePaidInfo;
struct MediationController;

using IRequest = BaseRequest;

}  // namespace VeltraMediation::Core
