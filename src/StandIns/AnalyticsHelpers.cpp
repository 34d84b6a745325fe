/*
 * Answers an app's calls to Java helper classes for package details, network changes and install
 * referrers with values from the device's sections, or with defaults. Each installer reads its
 * section once and captures the values in the methods it defines, so later calls see what was read
 * at installation. Methods that take a callback object reply through the script's Answer, while
 * the others return directly.
 */
#include "Device/System.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "StandIns/JavaClasses.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"
#include "StandIns/StandIns.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

using Device::Java::Proxy;
using Engine::Field;

// The package counts as installed when a data folder is first used, and as updated when it meets another version.
std::pair<std::int64_t, std::int64_t> RememberedPackageTimes() {
    const Engine::ApplicationInfo& app = Engine::Application::Info();
    Engine::Preferences store(app.dataFolder / "standin_package.json");
    const std::int64_t now = Engine::Clock::UnixMilliseconds();
    // Both times come from the same `now`, so on a first run they are equal. On a later run with a
    // new version only "updated" moves.
    if (!store.Find<std::int64_t>("installed")) store.Set("installed", now);
    if (store.Find<std::string>("version") != app.version) {
        store.Set("updated", now);
        store.Set("version", app.version);
    }
    return {store.Get("installed", now), store.Get("updated", now)};
}

void InstallPackage(Field section) {
    // Turns a value into a method that enters the script and then returns a copy of that value.
    // Each method owns its copies, because it is called long after this function has returned.
    const auto answering = [script = Script::Of(section, "package")](auto value) {
        return [script, value] {
            script.Enter();
            return value;
        };
    };
    // This runs even if the section sets both times, so the file still keeps track of the version.
    const auto [installed, updated] = RememberedPackageTimes();
    DefineJavaClass("com.zelkor.analysis.appusage.AppVersion")
        .Add("getAppVersionCode", answering(section.Get("versionCode", 12)));
    DefineJavaClass("com.zelkor.analysis.appusage.DeviceId")
        .Add("getDeviceId", answering(Device::Info().uniqueIdentifier));
    DefineJavaClass("com.util.kit.AppPackageHelper")
        .Add("getFirstInstallTime", answering(section.Get("firstInstallTime", installed)))
        .Add("getLastUpdateTime", answering(section.Get("lastUpdateTime", updated)));
}

void InstallNetworkMonitor(Field section) {
    const Script script = Script::Of(section, "network monitor");
    // The online setting is consulted here, not when an observer registers.
    const auto description = section.Get<std::string>("description", GetSettings().online ? "WIFI" : "none");
    DefineJavaClass("com.zelkor.bi.NetworkMonitor").Add("Register", [=](std::shared_ptr<Proxy> observer) {
        script.Answer([=](bool ok) {
            // A failed answer leaves the observer without any call, unlike the referrer below,
            // which reports an error.
            if (ok) observer->Call("OnNetworkChanged", description);
        });
    });
}

void InstallReferrer(Field section) {
    const Script script = Script::Of(section, "referrer");
    const auto text = section.Get<std::string>("text", "utm_source=desktop&utm_medium=organic");
    const auto campaign = section.Get<std::optional<std::string>>("campaign", std::nullopt);

    const std::string manager = "com.game.util.firebase.referrer.Manager";
    // The constructor gives an object with an empty method table, as getReferrer belongs to the
    // class's own table.
    DefineJavaClass(manager)
        .Add(Device::Java::Class::Constructor, [=] { return MakeJavaObject(Device::Java::Methods(manager)); })
        .Add("getReferrer", [=](std::shared_ptr<Proxy> callback) {
            script.Answer([=](bool ok) {
                callback->Call(ok ? "onSuccess" : "onError", ok ? text : "The store did not answer.");
            });
        });
    // Without a configured campaign this returns an empty optional. It does not go through the
    // script.
    DefineJavaClass("com.game.util.firebase.referrer.CampaignClient").Add("getCampaign", [=] { return campaign; });
    DefineJavaClass("com.game.util.firebase.referrer.MetaInstallReferrer")
        .Add("getInstallReferrer", [=](std::string appId) {
            script.Enter();
            Outbox::Append("facebook", {{"call", "installReferrer"}, {"appId", appId}});
        });
}

}  // namespace

void InstallAnalyticsHelpers(Field device) {
    WithSection(device, "package", InstallPackage);
    WithSection(device, "networkMonitor", InstallNetworkMonitor);
    WithSection(device, "referrer", InstallReferrer);
}

}  // namespace StandIns
