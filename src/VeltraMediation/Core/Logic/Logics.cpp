/*
 * Turns a placement's concurrency mode into the logic that runs its session. ProductLogic picks an
 * ordered list of generators and hands it to a BaseLogic, which deals the units out in that order.
 * The newer modes get CsV10Logic, which differs only in the two hooks that BaseLogic calls while
 * it builds its groups.
 */
#include "VeltraMediation/Core/Logic/Logics.h"

#include "VeltraMediation/Core/Engine/Request/Strategy/CsRequest.h"
#include "VeltraMediation/Core/Logic/BaseLogic.h"

namespace VeltraMediation::Core {
namespace {

// Also serves CsV11, whose difference lies in the CS window.
class CsV10Logic final : public BaseLogic {
public:
    using BaseLogic::BaseLogic;

private:
    // Every Admob unit is also asked through Adx.
    void BeforeGroupRequestListCreated() override {
        if (ReqParam->AdsGlobalConfig.GetAdxSwitch() != AdxSwitch::ON) return;
        Mediums& mediums = ReqParam->Controller.ad;
        // Walks a copy, because push_back may move the list's elements, and so that the clones are
        // not visited themselves. The clones go into Controller.ad, where both the grouping and
        // the later search for positions find them.
        for (const PlatformMedium& medium : Mediums(mediums)) {
            if (medium.platform_id == Platform::Admob) mediums.push_back(medium.Clone2Adx());
        }
    }

    void AfterGroupRequestCreated(const BasicGroupRequest& group) override {
        if (const auto* cs = dynamic_cast<const CsRequest*>(&group)) _adsLogEventHandler->SetCsConf(cs->GetCsConf());
    }
};

std::vector<GroupRequestGenerator> ProvideGroupRequestGenerators(ConcurrentMode mode) {
    const GroupRequestGenerator bidders = ParallelGroupRequestGenerator();
    const GroupRequestGenerator waterfall = SerialGroupRequestGenerator();
    // The order is a priority, since a unit goes to the first generator that matches. The CS
    // generators therefore stand ahead of the general ones.
    switch (mode) {
        case ConcurrentMode::CsMax:
            return {MaxCsGroupRequestGenerator(), bidders, waterfall};
        case ConcurrentMode::CsMaxV5:
            return {CsMaxV5GroupRequestGenerator(), bidders, waterfall};
        case ConcurrentMode::CsMaxV7:
            return {CsMaxV7GroupRequestGenerator(), bidders, waterfall};
        case ConcurrentMode::CsV10:
        case ConcurrentMode::CsV11:
            return {CsV10GroupRequestGenerator(), CsV10AdxGroupRequestGenerator(), waterfall};
        case ConcurrentMode::Parallel:
            // Its predicate accepts everything, so all units end up in one group.
            return {ParallelGroupRequestGenerator([](const PlatformMedium&) { return true; })};
        default:
            return {bidders, waterfall};
    }
}

}  // namespace

std::shared_ptr<IControllerLogic> ProductLogic(std::shared_ptr<RequestParameter> reqParam,
                                               std::shared_ptr<IRequestTransformer> transformer) {
    // Read now, because reqParam is moved from below.
    const ConcurrentMode mode = reqParam->Controller.concurrent;
    const auto generators = ProvideGroupRequestGenerators(mode);
    if (IsCsV10Plus(mode)) return std::make_shared<CsV10Logic>(std::move(reqParam), std::move(transformer), generators);
    return std::make_shared<BaseLogic>(std::move(reqParam), std::move(transformer), generators);
}

}  // namespace VeltraMediation::Core
