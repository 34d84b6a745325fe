// A network's record of a fill that says what the ad is worth. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltraMediation/Core/Plugin/PluginAd.h"
#include "VeltraMediation/Core/Styles/AdRecords.h"
#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core {

class RevenuePluginAd final : public PluginAd {
public:
    explicit RevenuePluginAd(double value = 0) : revenue(value) {}
    // From the plug-in's JSON or another such record. Throws for anything else.
    static std::shared_ptr<RevenuePluginAd> From(const Payload& payload);

    // Dollars per thousand impressions. Test units earn nothing, so test mode makes up a value from 1 to 99.
    double GetRevenue() const;
    void SetRandomValue(double value) { _randomValue = value; }
    // Becomes the record of another fill, which has won nothing yet.
    void OverrideData(const RevenuePluginAd& fill);

    std::string ToString() const;

    std::optional<std::string> id;
    double revenue = 0;
    std::optional<std::string> network_id;
    std::optional<std::string> network_name;
    std::optional<std::string> network_placement;
    Core::DispatchSource DispatchSource = Core::DispatchSource::Unknown;

private:
    void CopyFill(const RevenuePluginAd& fill);

    mutable std::optional<double> _randomValue;
};

namespace AdValueTransformer {

// The value of a new ad: what the network says, or else what the configuration expects of its unit.
double Transform(const IPluginAd* pluginAd, const AdParameter& adParam);

}  // namespace AdValueTransformer
}  // namespace VeltraMediation::Core
