// One ad client of one network, inside the plug-in. It is driven on the main thread and reports on another.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Device/Java.h"
#include "StandIns/Ads/AdScript.h"
#include "StandIns/Ads/AdViews.h"

namespace StandIns {

class AdClient : public std::enable_shared_from_this<AdClient> {
public:
    // `script` must outlive it.
    AdClient(AdNetwork network, AdFormat format, const NetworkScript& script,
             std::shared_ptr<Device::Java::Proxy> listener);

    // Facebook bids first. Only banners use the slot.
    void Load(const std::string& unitId, const BannerSlot& slot = {});
    bool IsReady(const std::string& unitId) { return _units[unitId].fillId.has_value(); }
    void Show(const std::string& unitId);
    void Hide(const std::string& unitId);
    // Ends the loads and takes the banners away. A page that is up stays, and still reports.
    void Destroy();

    void SetExtraParameter(const std::string& unitId, const std::string& key, std::optional<std::string> value);

    void SetIntercept(const std::string& unitId, bool intercept) { _units[unitId].intercept = intercept; }
    bool IsIntercepted(const std::string& unitId) { return _units[unitId].intercept; }
    // Loads or gives up the creative of an intercepted bid.
    void ReleaseCreative(const std::string& unitId, bool load);

private:
    struct Unit {
        std::optional<std::string> fillId;  // While there is an ad to show.
        std::optional<std::string> scene;
        bool loading = false;
        bool intercept = false;
        bool heldBack = false;
        BannerSlot slot;
        Engine::Ref<Engine::GameObject> banner;
        bool bannerCounted = false;
    };

    Engine::Task<> Bid(std::string unitId);
    Engine::Task<> LoadCreative(std::string unitId);
    void FailLoad(const std::string& unitId, const std::string& error);

    void ShowBanner(const std::string& unitId);
    void OpenBannerDetail(const std::string& unitId);
    void ShowFullScreen(const std::string& unitId);
    void ReportImpression(const std::string& unitId);

    std::string FillJson(const std::string& unitId, const std::string& fillId) const;
    std::string ErrorJson(const std::string& unitId) const;
    double Revenue(const std::string& unitId) const;
    std::string Caption(const std::string& unitId) const;

    // A report keeps the listener until it has been delivered.
    template <class... Args>
    void ReportAfter(double seconds, const char* event, Args... args) const;
    template <class... Args>
    void Report(const char* event, Args... args) const {
        ReportAfter(0, event, std::move(args)...);
    }
    // As often as `answer` says.
    template <class... Args>
    void Answer(AdAnswer answer, const char* event, const Args&... args) const {
        Report(event, args...);
        if (answer == AdAnswer::Twice) Report(event, args...);
    }

    const AdNetwork _network;
    const AdFormat _format;
    const NetworkScript& _script;
    const std::shared_ptr<Device::Java::Proxy> _listener;
    std::map<std::string, Unit> _units;
    Engine::CancellationSource _alive;
};

}  // namespace StandIns
