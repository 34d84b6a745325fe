// Takes the place of the plug-in's ad clients once the SDK has started, to answer worse than any stand-in would.
#pragma once

#include <map>
#include <set>

#include <fmt/format.h>

#include "Sdk.h"
#include "StandIns/JavaClasses.h"
#include "StandIns/Later.h"

namespace Testing {

// What a network says about a unit, and how long after the load.
struct Notice {
    enum Kind { Bid, NoBid, Fill, NoFill };

    Kind kind;
    double seconds;
    double value = 0;
};

class ScriptedPlugin {
public:
    ScriptedPlugin() {
        using Handle = std::int64_t;
        using Text = std::string;
        StandIns::DefineJavaClass("com.veltra3d.ads.plugins.AndroidBridge")
            .Add("Platform_CreateClient",
                 [this](Handle handle, int, int, std::shared_ptr<Device::Java::Proxy> callback) {
                     return clients.emplace(handle, std::move(callback)).second;
                 })
            .Add("Client_Destroy", [this](Handle handle, Text) { EXPECT_EQ(clients.erase(handle), 1u); })
            .Add("Client_Load", [this](Handle handle, Text unit) { Load(handle, unit); })
            .Add("Client_Load", [this](Handle handle, Text unit, int, int, int) { Load(handle, unit); })
            .Add("Client_IsReady", [](Handle, Text) { return true; })
            .Add("Client_NotifyWinOrLoss", [](Handle, Text, bool) {})
            .Add("Client_SetExtraParameter",
                 [this](Handle, Text unit, Text key, Text value) { told.push_back(unit + " " + key + "=" + value); })
            .Add("Client_SetInterceptAdCreativeRequest", [this](Handle handle, Text, bool) { _held.insert(handle); })
            .Add("Client_IsInterceptAdCreativeRequest", [this](Handle handle, Text) { return _held.contains(handle); })
            .Add("Client_NotifyLoadAdCreativeOrNot", [this](Handle, Text unit, bool load) {
                told.push_back(fmt::format("{} {} at {:.0f}", load ? "load" : "drop", unit, Elapsed()));
            });
    }

    void Reset() {
        told.clear();
        _start = Engine::Clock::Realtime();
    }

    std::function<std::vector<Notice>(const std::string& unitId)> script;
    std::map<std::int64_t, std::shared_ptr<Device::Java::Proxy>> clients;  // Those not yet destroyed.
    std::vector<std::string> told;  // Extra parameters, and what to do with a bid at which second since Reset.

private:
    double Elapsed() const { return Engine::Clock::Realtime() - _start; }

    void Load(std::int64_t handle, const std::string& unitId) {
        static constexpr const char* Methods[]{"OnAdBiddingSuccess", "OnAdBiddingFailure", "OnAdLoaded",
                                               "OnAdFailedToLoad"};
        for (const Notice& notice : script(unitId)) {
            const std::string payload = notice.kind == Notice::Bid || notice.kind == Notice::Fill
                                            ? fmt::format(R"({{"id":"{}","revenue":{}}})", ++_fills, notice.value)
                                            : R"({"code":3,"message":"No fill"})";
            StandIns::Later(notice.seconds, [callback = clients.at(handle), notice, unitId, payload] {
                callback->Call(Methods[notice.kind], unitId, payload);
            });
        }
    }

    std::set<std::int64_t> _held;
    double _start = 0;
    int _fills = 0;
};

class PluginTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The Java class goes on pointing at it for as long as the process lives.
        plugin = new ScriptedPlugin;
    }

    void Script(std::map<std::string, std::vector<Notice>> notices) const {
        plugin->script = [notices = std::move(notices)](const std::string& unitId) mutable { return notices[unitId]; };
        plugin->Reset();
    }

    ScriptedPlugin* plugin = nullptr;
};

}  // namespace Testing
