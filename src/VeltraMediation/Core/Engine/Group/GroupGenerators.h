// Which units make up which kind of group. Main thread only.
#pragma once

#include <functional>

#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"
#include "VeltraMediation/Core/Engine/Group/GroupCore.h"

namespace VeltraMediation::Core {

using GroupMatchRule = bool (*)(const PlatformMedium&);

struct GroupRequestGenerator {
    GroupMatchRule IsMatched;
    // A group that has not started, of at least one matched medium.
    std::shared_ptr<BasicGroupRequest> (*CreateGroupRequest)(const IControllerLogic& logic, const Mediums& mediums,
                                                             const CancelToken& token);
};

// Facebook, or whatever `rule` matches, all at once.
GroupRequestGenerator ParallelGroupRequestGenerator();
GroupRequestGenerator ParallelGroupRequestGenerator(GroupMatchRule rule);
// Everything, as a waterfall in the order of priority.
GroupRequestGenerator SerialGroupRequestGenerator();
// Applovin, as each of the three cascades.
GroupRequestGenerator MaxCsGroupRequestGenerator();
GroupRequestGenerator CsMaxV5GroupRequestGenerator();
GroupRequestGenerator CsMaxV7GroupRequestGenerator();
// Facebook, Applovin and a window of the Admob units, all at once.
GroupRequestGenerator CsV10GroupRequestGenerator();
// Adx, all at once.
GroupRequestGenerator CsV10AdxGroupRequestGenerator();

// The mediums must be of networks that have started.
AdParameters PlatformMediums2AdParameters(const RequestParameter& reqParam, const Mediums& mediums);

}  // namespace VeltraMediation::Core
