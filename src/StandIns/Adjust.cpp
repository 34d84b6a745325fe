/*
 * Takes the place of the Adjust SDK: calls become records in the outbox, and the attribution
 * callback is answered from a script. InstallAdjust builds the object from the "adjust" section
 * and provides it as the Sdk service. The script and the attribution are read once, in the
 * constructor, and Start later uses both.
 */
#include "Device/Adjust.h"

#include "Device/Services.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

using namespace Device::Adjust;

Attribution ReadAttribution(Engine::Field fields) {
    Attribution attribution;
    fields("network", attribution.network);
    fields("campaign", attribution.campaign);
    fields("adgroup", attribution.adgroup);
    fields("creative", attribution.creative);
    fields("trackerName", attribution.trackerName);
    fields("trackerToken", attribution.trackerToken);
    return attribution;
}

// Leaves the key out when there is no value, so a record can tell an unset field from an empty
// one.
void AddIfSet(Engine::Json& record, const char* key, const std::optional<std::string>& value) {
    if (value) record[key] = *value;
}

// The app's token and the push token are secrets, so the outbox shows neither.
class AdjustStandIn final : public Sdk {
public:
    explicit AdjustStandIn(Engine::Field section) : _script(Script::Of(section, "Adjust")) {
        // Without this entry _attribution stays empty, and Start reports none even when the script
        // answers with ok.
        if (const auto attribution = section.Find("attribution")) _attribution = ReadAttribution(*attribution);
    }

    void Start(Config config) override {
        // The lambda copies the attribution and the callback, so it needs neither this object nor
        // the config if it runs after Start has returned.
        _script.Answer([attribution = _attribution, report = config.onAttribution](bool ok) {
            if (ok && attribution) report(*attribution);
        });
        Outbox::Append("adjust", {{"call", "start"},
                                  {"environment", Engine::EnumName(config.environment)},
                                  {"logLevel", Engine::EnumName(config.logLevel)},
                                  {"allowSuppress", config.allowSuppressLogLevel}});
    }

    void TrackEvent(const Event& event) override {
        // "params" starts as an empty object, so that an event without revenue still has one and
        // the transaction id has a place to go.
        Engine::Json record = {{"call", "event"}, {"name", event.token}, {"params", Engine::Json::object()}};
        if (event.revenue)
            record["params"] = {{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}};
        // Must follow the revenue, whose assignment replaces "params" as a whole and would wipe
        // the id.
        AddIfSet(record["params"], "transactionId", event.transactionId);
        Outbox::Append("adjust", record);
    }

    // The revenue is not optional here, so amount and currency stand at the top level of the
    // record and not under "params" as in TrackEvent.
    void TrackAdRevenue(const AdRevenue& ad) override {
        Engine::Json record = {{"call", "adRevenue"},
                               {"source", ad.source},
                               {"revenue", ad.revenue.amount},
                               {"currency", ad.revenue.currency}};
        AddIfSet(record, "network", ad.network);
        AddIfSet(record, "unit", ad.unit);
        AddIfSet(record, "placement", ad.placement);
        Outbox::Append("adjust", record);
    }

    void SetDeviceToken(const std::string&) override { Outbox::Append("adjust", {{"call", "deviceToken"}}); }

private:
    Script _script;
    std::optional<Attribution> _attribution;
};

}  // namespace

void InstallAdjust(Engine::Field device) {
    WithSection(device, "adjust",
                [](Engine::Field section) { Device::Provide<Sdk>(std::make_shared<AdjustStandIn>(section)); });
}

}  // namespace StandIns
