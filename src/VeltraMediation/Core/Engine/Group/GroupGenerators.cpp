/*
 * Pairs a test for the units a kind of group takes with a function that builds the group from
 * them. Both are plain function pointers, taken from template instances and lambdas without
 * captures, so a generator holds no state of its own. Create turns the mediums into ad parameters
 * in the given order and hands them to the group's constructor.
 */
#include "VeltraMediation/Core/Engine/Group/GroupGenerators.h"

#include "VeltraMediation/Core/Engine/Group/Cascades.h"
#include "VeltraMediation/Core/Engine/Request/Strategy/CsRequest.h"
#include "VeltraMediation/Core/Logic/ControllerLogic.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Platforms/PlatformClient.h"

namespace VeltraMediation::Core {
namespace {

template <Platform... Networks>
bool IsOn(const PlatformMedium& medium) {
    return ((medium.platform_id == Networks) || ...);
}

// Group needs a constructor that takes the logic, the units and the parent token.
template <class Group>
std::shared_ptr<BasicGroupRequest> Create(const IControllerLogic& logic, const Mediums& mediums,
                                          const CancelToken& token) {
    return std::make_shared<Group>(logic, PlatformMediums2AdParameters(*logic.ReqParam, mediums), token);
}

}  // namespace

GroupRequestGenerator ParallelGroupRequestGenerator() {
    return ParallelGroupRequestGenerator(IsOn<Platform::Facebook>);
}

GroupRequestGenerator ParallelGroupRequestGenerator(GroupMatchRule rule) {
    return {rule, Create<ParallaxRequest>};
}

GroupRequestGenerator SerialGroupRequestGenerator() {
    return {[](const PlatformMedium&) { return true; },
            [](const IControllerLogic& logic, const Mediums& mediums, const CancelToken& token) {
                // Sorted here, because SerialRequest asks its units in list order.
                return Create<SerialRequest>(logic, GroupCore::SortByPriority4Serial(mediums), token);
            }};
}

GroupRequestGenerator MaxCsGroupRequestGenerator() {
    // Not sorted: the cascades take the last unit as the default, so the order of the mediums
    // passed in decides which that is.
    return {IsOn<Platform::Applovin>, Create<MaxCsRequest>};
}

GroupRequestGenerator CsMaxV5GroupRequestGenerator() {
    return {IsOn<Platform::Applovin>, Create<CsMaxV5Request>};
}

GroupRequestGenerator CsMaxV7GroupRequestGenerator() {
    return {IsOn<Platform::Applovin>, Create<CsMaxV7Request>};
}

GroupRequestGenerator CsV10GroupRequestGenerator() {
    return {IsOn<Platform::Admob, Platform::Facebook, Platform::Applovin>, Create<CsRequest>};
}

GroupRequestGenerator CsV10AdxGroupRequestGenerator() {
    return ParallelGroupRequestGenerator(IsOn<Platform::Adx>);
}

AdParameters PlatformMediums2AdParameters(const RequestParameter& reqParam, const Mediums& mediums) {
    const OrbelleMediation& mediation = OrbelleMediation::Instance();
    AdParameters units;
    for (const PlatformMedium& medium : mediums) {
        const auto client = mediation.GetPlatformClient(medium.platform_id);
        const std::string& unitId = medium.placement_id;
        // Test mode swaps only the id passed beside the medium. The medium keeps its configured
        // placement, by which GroupCore compares units.
        units.push_back(std::make_shared<AdParameter>(
            client, mediation.TestModeOrNot() ? client->GetTestUnitId(reqParam.Style, unitId) : unitId, medium));
    }
    return units;
}

}  // namespace VeltraMediation::Core
