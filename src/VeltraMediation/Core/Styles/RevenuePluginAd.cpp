/*
 * Builds revenue records from plug-in payloads and settles what an ad is worth. A payload becomes
 * a record through From, and the transformer later asks that record for its revenue, or falls back
 * on the configured value when there is no such record. In test mode a made-up value can stand in
 * for the real one, and it is kept in the record so that repeated reads agree.
 */
#include "VeltraMediation/Core/Styles/RevenuePluginAd.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Plugins/Core/LooseJson.h"

namespace VeltraMediation::Core {

using Engine::Strings::ToText;

std::shared_ptr<RevenuePluginAd> RevenuePluginAd::From(const Payload& payload) {
    auto record = std::make_shared<RevenuePluginAd>();
    if (const auto* object = std::get_if<std::shared_ptr<IPluginAd>>(&payload); object && *object) {
        // The cast to a reference throws std::bad_cast when the record is of another type. The
        // copy is a new object, so later changes to it do not touch the source.
        record->CopyFill(dynamic_cast<const RevenuePluginAd&>(**object));
        return record;
    }
    const auto* text = std::get_if<std::string>(&payload);
    const LooseJson json(text ? *text : "");
    if (!json.IsObject()) throw std::invalid_argument("The network's record of a fill is not a JSON object.");
    record->id = json.Text("id");
    // Ads are sorted by it, which takes a number.
    if (const auto revenue = json.Number<double>("revenue"); revenue && std::isfinite(*revenue))
        record->revenue = *revenue;
    record->network_id = json.Text("network_id");
    record->network_name = json.Text("network_name");
    record->network_placement = json.Text("network_placement");
    return record;
}

// With a revenue of 2.5 and a made-up value of 40, this returns 2.5 outside test mode or with
// prefab ads, and otherwise 40.
double RevenuePluginAd::GetRevenue() const {
    if (!OrbelleMediation::Instance().TestModeOrNot()) return revenue;
    const std::string line = "Call method GetRevenue().Real value is " + ToText(revenue);
    if (OrbelleMediation::UsePrefabAd()) {
        L::I(line);
        return revenue;
    }
    // Drawn only if SetRandomValue has not supplied one, then kept, so comparisons between ads do
    // not shift from call to call.
    if (!_randomValue) _randomValue = Engine::Random::Range(1, 100);
    L::I(line + ",random value is " + ToText(*_randomValue));
    return *_randomValue;
}

void RevenuePluginAd::OverrideData(const RevenuePluginAd& fill) {
    CopyFill(fill);
    // Replaces the raw figure that CopyFill has just copied with the one the fill reports, which
    // may be its made-up value.
    revenue = fill.GetRevenue();
    _randomValue.reset();
    DispatchSource = DispatchSource::Unknown;
}

// Leaves _randomValue and DispatchSource alone, so a caller that reuses a record has to reset them
// itself.
void RevenuePluginAd::CopyFill(const RevenuePluginAd& fill) {
    id = fill.id;
    revenue = fill.revenue;
    network_id = fill.network_id;
    network_name = fill.network_name;
    network_placement = fill.network_placement;
}

std::string RevenuePluginAd::ToString() const {
    return fmt::format("id: {}, revenue: {}", id.value_or(""), ToText(revenue));
}

double AdValueTransformer::Transform(const IPluginAd* pluginAd, const AdParameter& adParam) {
    // The cast gives null for a null pointer too, so an ad without a record takes the configured
    // value.
    if (const auto* record = dynamic_cast<const RevenuePluginAd*>(pluginAd)) return record->GetRevenue();
    return OrbelleMediation::IsMonitorAdOn() ? adParam.Medium.extra_data.returnECpm : adParam.ECpm();
}

}  // namespace VeltraMediation::Core
