// Runs one load session: splits the placement's units into groups, waits for all of them, and picks the best ad.
// Main thread only.
#pragma once

#include "VeltraMediation/Core/Engine/Group/GroupGenerators.h"
#include "VeltraMediation/Core/Logic/ControllerLogic.h"
#include "VeltraMediation/Core/Logic/LogicExt.h"
#include "VeltraMediation/Extension/AdAnalytics/AdsLogEventHandler.h"

namespace VeltraMediation::Core {

class BaseLogic : public IControllerLogic, public std::enable_shared_from_this<BaseLogic> {
public:
    // A unit goes to the first of `generators` that matches it.
    BaseLogic(std::shared_ptr<RequestParameter> reqParam, std::shared_ptr<IRequestTransformer> transformer,
              std::vector<GroupRequestGenerator> generators);

    // Throws when called twice.
    void Start() override;
    void Stop() override;

    Engine::Event<BaseRequest&> OnSingleRequestEvent;

protected:
    virtual void BeforeGroupRequestListCreated() {}
    virtual void AfterGroupRequestCreated(const BasicGroupRequest&) {}

    const std::shared_ptr<Extension::AdAnalytics::AdsLogEventHandler> _adsLogEventHandler;

private:
    Engine::Task<> Run();
    // Null when no group loads one.
    Engine::Task<std::shared_ptr<IMediationAd>> LoadBestAd();
    GroupRequests GenerateGroupRequestList();
    Engine::Task<> UpdateFloorPrice(AdParameters units);
    Engine::Task<GroupResult> StartGroup(BasicGroupRequest& group);
    // Cuts each waterfall to the units that could still beat `ad`.
    void TryCheckSequence(const IMediationAd& ad) const;

    const std::vector<GroupRequestGenerator> _generators;
    const CancelToken _cancellation;
    GroupRequests _groupRequestList;
    LogicExt _logicExt;
    bool _started = false;
};

}  // namespace VeltraMediation::Core
