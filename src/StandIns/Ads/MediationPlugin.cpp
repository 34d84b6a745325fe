/*
 * Stands in for the Java side of the ad mediation: two Java classes and two exported C functions.
 * A bridge call lands in a lambda that goes to the one Plugin, which finds the AdClient by its
 * handle and passes the call on. Plugin also keeps the texts that the SDK sets, and SlotFor reads
 * some of them back to shape a banner. Calls that change something on the bridge are traced to the
 * "ads" outbox, while its plain queries are not.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "Device/Plugins.h"
#include "Device/System.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "StandIns/Ads/AdClient.h"
#include "StandIns/Ads/Ads.h"
#include "StandIns/Commands.h"
#include "StandIns/JavaClasses.h"
#include "StandIns/Outbox.h"

namespace StandIns {
namespace {

using namespace Engine;
using Handle = std::int64_t;
using Listener = std::shared_ptr<Device::Java::Proxy>;
using Text = std::optional<std::string>;

void Trace(const char* call, const Json& arguments) {
    Json record{{"call", call}};
    // The arguments are merged into the record itself, so they stand beside "call" and must not
    // use that name.
    record.update(arguments);
    Outbox::Append("ads", record);
}

// 0 when the package's stand-in is told to throw.
template <class T>
T AskPackage(const char* javaClass, const char* method) {
    try {
        return Device::Java::Class(javaClass).CallStatic<T>(method);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string DeviceJson() {
    constexpr auto Package = "com.util.kit.AppPackageHelper";
    return ToJsonText({
        {"device_brand", "Generic"},
        {"device_model", Device::Info().deviceModel},
        {"device_vname", "13"},
        {"device_vcode", 33},
        {"device_id", Device::Info().uniqueIdentifier},
        {"ad_id", "00000000-0000-0000-0000-000000000000"},
        {"app_vcode", AskPackage<int>("com.zelkor.analysis.appusage.AppVersion", "getAppVersionCode")},
        {"app_first_install_time", AskPackage<std::int64_t>(Package, "getFirstInstallTime")},
        {"app_last_update_time", AskPackage<std::int64_t>(Package, "getLastUpdateTime")},
    });
}

// What stands behind the Java class. Main thread only.
class Plugin {
public:
    explicit Plugin(AdsScript script) : _script(std::move(script)) {
        // Noted here too, so the resume time can be read before the first pause.
        NoteResume();
        // The handler keeps a bare pointer to this object and is never taken off, so a Plugin must
        // live as long as the application.
        Application::OnPause() += [this](bool paused) {
            if (!paused) NoteResume();
        };
    }

    void Start(bool testMode, bool debugMode, const Listener& listener) const {
        Trace("Plugin_Initialize", {{"testMode", testMode}, {"debugMode", debugMode}});
        // The copy in the callback keeps the listener alive until the scripted answer comes.
        _script.plugin.Answer([listener](bool ok) { listener->Call("OnInitialized", ok); });
    }

    void StartNetwork(int platform, const std::string& appKey, const Listener& listener) const {
        Trace("Platform_Initialize", {{"platform", platform}, {"appKey", appKey}});
        _script.networks.at(AdNetwork(platform)).start.Answer([listener](bool ok) {
            listener->Call("OnInitialized", ok);
        });
    }

    void SetText(const std::string& group, const std::string& key, const std::string& value) {
        Trace("Plugin_SetExtraParameter", {{"group", group}, {"key", key}, {"value", value}});
        _texts[{group, key}] = value;
    }

    Text GetText(const std::string& group, const std::string& key) const {
        // These computed answers come first, so a text stored under the same keys is never
        // returned.
        if (group == "group_id_device_info" && key == "key_device_info") return DeviceJson();
        if (group == "configuration" && key == "adaptive_banner_height_in_px") {
            // At a density of 2, a screen 1200 pixels wide is 600 dp and counts as a tablet: 90 *
            // 2 = 180 pixels. At 1080 pixels it is a phone and gets 100.
            const bool tablet = Screen::Get().width >= 600 * ScreenDensity();
            return std::to_string(std::lround((tablet ? 90 : 50) * ScreenDensity()));
        }
        // A text that was never set comes back as no value, which differs from an empty one.
        const auto found = _texts.find({group, key});
        return found == _texts.end() ? Text() : found->second;
    }

    bool CreateClient(Handle handle, int platform, int adStyle, Listener listener) {
        Trace("Platform_CreateClient", {{"handle", handle}, {"platform", platform}, {"adStyle", adStyle}});
        // Refused for a network without a script, or one whose script says it creates no clients.
        // No client is stored then, so later calls with the handle find none.
        const auto network = _script.networks.find(AdNetwork(platform));
        if (network == _script.networks.end() || !network->second.createsClients) return false;
        // The client keeps a reference to its network's script. That holds because _script is
        // const and owned by this object. A handle used again replaces its earlier client.
        _clients[handle] =
            std::make_shared<AdClient>(network->first, AdFormat(adStyle), network->second, std::move(listener));
        return true;
    }

    // Null for a handle that it does not know, or no longer.
    AdClient* Find(Handle handle) const {
        // The map keeps ownership, so the pointer is for use within the current call and not for
        // storing.
        const auto found = _clients.find(handle);
        return found == _clients.end() ? nullptr : found->second.get();
    }

    // The same, after tracing the call.
    AdClient* Address(const char* call, Handle handle, const std::string& unitId, const Json& more = {}) const {
        Json arguments{{"handle", handle}, {"unitId", unitId}};
        // By default `more` is null and there is nothing to merge.
        if (!more.is_null()) arguments.update(more);
        Trace(call, arguments);
        return Find(handle);
    }

    void DestroyClient(Handle handle, const std::string& unitId) {
        // Destroy comes before the erase, as afterwards the handle no longer leads to the client.
        // The erase drops only the map's share, so a client that is held elsewhere lives on.
        if (AdClient* client = Address("Client_Destroy", handle, unitId)) client->Destroy();
        _clients.erase(handle);
    }

    BannerSlot SlotFor(int width, int height, int position) const {
        BannerSlot slot{{width, height}, BannerSlot::Position(position)};
        // The text must be exactly "True". The height limit keeps a 300x250 rectangle at its own
        // width even when adaptive banners are on.
        slot.fullWidth = GetText("configuration", "adaptive_banner") == "True" && height <= 90;
        // Margins are stored by banner size, for example under "320_50". Of four parts the second
        // is the top and the fourth the bottom: "0,24,0,8" gives 24 and 8. With any other number
        // of parts both margins stay 0, and a part that is no number counts as 0.
        const std::string margins = GetText("banner_margins", fmt::format("{}_{}", width, height)).value_or("");
        if (const auto sides = Strings::Split(margins, ','); sides.size() == 4) {
            slot.topMargin = Strings::Parse<float>(sides[1]).value_or(0);
            slot.bottomMargin = Strings::Parse<float>(sides[3]).value_or(0);
        }
        return slot;
    }

private:
    void NoteResume() { _texts[{"configuration", "app_resumed_time"}] = std::to_string(Clock::UnixMilliseconds()); }

    const AdsScript _script;
    std::map<std::pair<std::string, std::string>, std::string> _texts;
    std::map<Handle, std::shared_ptr<AdClient>> _clients;
};

void DefineAndroidBridge(Plugin& plugin) {
    using std::string;
    // The lambdas hold the plugin by reference, so it must outlive the class defined here.
    DefineJavaClass("com.veltra3d.ads.plugins.AndroidBridge")
        .Add("Plugin_Initialize",
             [&](bool test, bool debug, Listener listener) { plugin.Start(test, debug, listener); })
        .Add("Plugin_SetExtraParameter",
             [&](string group, string key, string text) { plugin.SetText(group, key, text); })
        .Add("Plugin_GetExtraParameter", [&](string group, string key) { return plugin.GetText(group, key); })
        .Add("Platform_Initialize",
             [&](int platform, string appKey, Listener listener) { plugin.StartNetwork(platform, appKey, listener); })
        .Add("Platform_CreateClient",
             [&](Handle handle, int platform, int adStyle, Listener listener) {
                 return plugin.CreateClient(handle, platform, adStyle, listener);
             })
        .Add("Client_SetExtraParameter",
             [&](Handle handle, string unit, string key, Text value) {
                 // A missing value is traced as null and reaches the client as no value, not as an
                 // empty text.
                 const Json more{{"key", key}, {"value", value ? Json(*value) : Json()}};
                 if (AdClient* client = plugin.Address("Client_SetExtraParameter", handle, unit, more))
                     client->SetExtraParameter(unit, key, value);
             })
        .Add("Client_IsReady",
             [&](Handle handle, string unit) {
                 // Find instead of Address leaves the query out of the trace. An unknown handle is
                 // simply not ready.
                 AdClient* client = plugin.Find(handle);
                 return client && client->IsReady(unit);
             })
        .Add("Client_Load",
             [&](Handle handle, string unit, int width, int height, int position) {
                 const Json more{{"width", width}, {"height", height}, {"position", position}};
                 if (AdClient* client = plugin.Address("Client_Load", handle, unit, more))
                     client->Load(unit, plugin.SlotFor(width, height, position));
             })
        .Add("Client_Load",
             [&](Handle handle, string unit) {
                 // Without a size the client falls back on the default slot.
                 if (AdClient* client = plugin.Address("Client_Load", handle, unit)) client->Load(unit);
             })
        .Add("Client_Show",
             [&](Handle handle, string unit) {
                 if (AdClient* client = plugin.Address("Client_Show", handle, unit)) client->Show(unit);
             })
        .Add("Client_Hide",
             [&](Handle handle, string unit) {
                 if (AdClient* client = plugin.Address("Client_Hide", handle, unit)) client->Hide(unit);
             })
        .Add("Client_Destroy", [&](Handle handle, string unit) { plugin.DestroyClient(handle, unit); })
        .Add("Client_NotifyWinOrLoss",
             [&](Handle handle, string unit, bool win) {
                 // Traced only: the client that Address returns is not used, and the result of the
                 // bid changes nothing here.
                 plugin.Address("Client_NotifyWinOrLoss", handle, unit, {{"win", win}});
             })
        .Add("Client_SetInterceptAdCreativeRequest",
             [&](Handle handle, string unit, bool intercept) {
                 const Json more{{"intercept", intercept}};
                 if (AdClient* client = plugin.Address("Client_SetInterceptAdCreativeRequest", handle, unit, more))
                     client->SetIntercept(unit, intercept);
             })
        .Add("Client_IsInterceptAdCreativeRequest",
             [&](Handle handle, string unit) {
                 AdClient* client = plugin.Find(handle);
                 return client && client->IsIntercepted(unit);
             })
        .Add("Client_NotifyLoadAdCreativeOrNot", [&](Handle handle, string unit, bool load) {
            if (AdClient* client = plugin.Address("Client_NotifyLoadAdCreativeOrNot", handle, unit, {{"load", load}}))
                client->ReleaseCreative(unit, load);
        });
}

template <class T>
void DefinePreference(Device::Java::Methods& methods, const std::string& type) {
    methods.Add("put" + type, [](std::string key, T value) { AdPreferences().Set(key, std::move(value)); })
        .Add("get" + type, [](std::string key, T fallback) { return AdPreferences().Get(key, std::move(fallback)); });
}

void DefinePrefsManager() {
    Device::Java::Methods& methods = DefineJavaClass("com.veltra3d.ads.plugins.PrefsManager");
    DefinePreference<std::string>(methods, "String");
    DefinePreference<int>(methods, "Int");
    DefinePreference<float>(methods, "Float");
    DefinePreference<std::int64_t>(methods, "Long");
    DefinePreference<bool>(methods, "Boolean");
}

// In both directions an answer is null or comes from malloc, and its receiver frees it.

void SetCommandHandler(char* (*handler)(const char* command)) {
    Commands::Listen(Commands::Channel::Mediation, [handler](const std::string& line) {
        // The handler's answer is owned from the moment it returns and is freed on every way out,
        // after its text has been copied. A null answer becomes no value.
        const std::unique_ptr<char, decltype(&std::free)> answer(handler(line.c_str()), &std::free);
        return answer ? Text(answer.get()) : Text();
    });
}

char* SendCommand(const char* command) {
    Trace("sendCmd2Android", {{"command", command}});
    // The receiver frees the answer, so it has to be a copy from strdup; a string literal could
    // not be freed.
    return strdup("");
}

}  // namespace

Preferences& AdPreferences() {
    // Created at the first call, so the data folder must be known by then. The object is never
    // deleted, which keeps the reference valid even while other statics are destroyed at exit.
    static auto& preferences = *new Preferences(Application::Info().dataFolder / "standin_ads.json");
    return preferences;
}

void InstallMediationPlugin(Field device) {
    // The plugin is never deleted, because the bridge's lambdas and the pause handler refer to it
    // from here on.
    WithSection(device, "ads", [](Field section) { DefineAndroidBridge(*new Plugin(AdsScript::Of(section))); });
    // This and the two exports do not depend on the "ads" section, so the preferences and the
    // command functions are there without it.
    DefinePrefsManager();
    Device::Plugins::Export("mediation", "setCommandHandler", &SetCommandHandler);
    Device::Plugins::Export("mediation", "sendCmd2Android", &SendCommand);
}

}  // namespace StandIns
