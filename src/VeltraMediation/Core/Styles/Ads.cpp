/*
 * Keeps a full-screen ad's winner mark in the network's revenue record and announces when it is
 * set.
 */
#include "VeltraMediation/Core/Styles/Ads.h"

namespace VeltraMediation::Core {

DispatchSource SingleFullScreenAd::GetDispatchSource() const {
    return Record().DispatchSource;
}

// Only Result is ever stored, so the mark cannot be taken back here. The exchange runs before the
// call, so the record already holds the new source when the old one is passed on.
void SingleFullScreenAd::SetDispatchSource(DispatchSource source) {
    if (!IsFrom(Platform::Applovin)) throw std::logic_error("Need to be compatible with other platforms.");
    if (source != DispatchSource::Result) return;
    TryNotifyDispatchSourceChanged(std::exchange(Record().DispatchSource, source), source);
}

RevenuePluginAd& SingleFullScreenAd::Record() const {
    if (auto* record = dynamic_cast<RevenuePluginAd*>(PluginAd().get())) return *record;
    throw std::logic_error("The ad of a shared client has no revenue record.");
}

}  // namespace VeltraMediation::Core
