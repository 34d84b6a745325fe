/*
 * Turns the ads section of the device description into plain structs whose settings fall through
 * in layers. AdsScript::Of finds each network by its enum name and hands ReadNetwork both the
 * whole ads section and the network's own. UnitScript::Read runs over values that are already
 * filled in, so a later layer replaces only the keys it names.
 */
#include "StandIns/Ads/AdScript.h"

namespace StandIns {
namespace {

using Engine::Field;

// A unit's own keys hold over its network's, and those over the defaults.
NetworkScript ReadNetwork(Field ads, Field section, const std::string& name) {
    NetworkScript network;
    WithSection(section, "start", [&](Field start) { network.start = Script::Of(start, name); });
    section("createsClients", network.createsClients);
    // The order makes the layers: with a delay of 1 in "default" and 2 in the network, a listed
    // unit without a delay copies anyUnit and keeps 2.
    ads("default", network.anyUnit);
    network.anyUnit.Read(section);
    WithSection(ads, "units", [&](Field units) {
        for (const auto& [unitId, unit] : units.Members()) unit.Into(network.units[unitId] = network.anyUnit);
    });
    return network;
}

}  // namespace

void UnitScript::Read(Field fields) {
    fields("bid", bid);
    fields("bidDelay", bidDelay);
    fields("load", load);
    fields("delay", delay);
    fields("show", show);
    fields("close", close);
    fields("click", click);
    fields("revenue", revenue);
    fields("paid", paid);
    fields("currency", currency);
    fields("networkId", networkId);
    fields("networkName", networkName);
    fields("errorCode", errorCode);
    fields("errorMessage", errorMessage);
}

const UnitScript& NetworkScript::For(const std::string& unitId) const {
    // The reference points into this script and lives no longer than it.
    const auto found = units.find(unitId);
    return found == units.end() ? anyUnit : found->second;
}

AdsScript AdsScript::Of(Field section) {
    AdsScript script;
    WithSection(section, "plugin", [&](Field plugin) { script.plugin = Script::Of(plugin, "mediation plug-in"); });
    WithSection(section, "networks", [&](Field networks) {
        for (const auto& entry : Engine::EnumEntries<AdNetwork>()) {
            WithSection(networks, entry.name, [&](Field network) {
                script.networks[entry.value] = ReadNetwork(section, network, std::string(entry.name));
            });
        }
    });
    return script;
}

}  // namespace StandIns
