/*
 * Keeps one host string for the whole process, which is never destroyed; SetHost replaces it and
 * DistributeDomain returns a copy.
 */
#include "VeltraMediation/Core/Configuration/DomainDistribution.h"

namespace VeltraMediation::Core::DomainDistribution {
namespace {

std::string& Host() {
    static auto& host = *new std::string;
    return host;
}

}  // namespace

void SetHost(std::string host) {
    Host() = std::move(host);
}

std::string DistributeDomain(std::string_view) {
    return Host();
}

}  // namespace VeltraMediation::Core::DomainDistribution
