// Names the configuration server. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace VeltraMediation::Core::DomainDistribution {

// "host" or "host:port". It is empty at first, which makes a request fail at once.
void SetHost(std::string host);
// One host serves every application.
std::string DistributeDomain(std::string_view packageName);

}  // namespace VeltraMediation::Core::DomainDistribution
