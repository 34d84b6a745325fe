/*
 * Ties a parallel group to its window: the constructor narrows the group's list to the selection
 * and feeds each unit's result to the level rule.
 */
#include "VeltraMediation/Core/Engine/Request/Strategy/CsRequest.h"

#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace VeltraMediation::Core {

CsRequest::CsRequest(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent,
                     Platform csPlatform)
    : ParallaxRequest(logic, std::move(requests), parent),
      _csConf(CsConfProvider::GenerateCsConf(ReqParam, GetRequests(), csPlatform)),
      _core(AbsCsLevelUpdateCore::Create(_csConf)) {
    OverriderRequests(_csConf.SelectedRequests);
    OnSingleLoadedEvent += [this](const Ad& ad) { _core->NotifyAdLoadSuccess(*ad->AdParam()); };
    OnSingleFailToLoadEvent +=
        [this](BaseRequest& request, const ErrorClient&) { _core->NotifyAdLoadFailure(*request.AdParam); };
}

}  // namespace VeltraMediation::Core
