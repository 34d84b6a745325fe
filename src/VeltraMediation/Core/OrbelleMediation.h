// The mediation SDK's facade: BaseMediation starts it and loads ads, and this adds the device, consent and revenue.
// Main thread only, but for subscribing to its events.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltraMediation/Core/BaseMediation.h"
#include "VeltraMediation/Core/Data/AdRevenuePaidInfo.h"
#include "VeltraMediation/Core/DeviceRecognizer.h"
#include "VeltraMediation/Core/Styles/AdRecords.h"

namespace VeltraMediation::Core {

class OrbelleMediation final : public BaseMediation {
public:
    static constexpr const char* VersionName = "VM_6.6.2";
    static constexpr int VersionCode = 2168;

    static OrbelleMediation& Instance();

    bool IsPadDevice() const { return _recognizer ? _recognizer->IsPadDevice() : _defaultRecognizer.IsPadDevice(); }
    void SetDeviceRecognizer(std::shared_ptr<IDeviceRecognizer> recognizer) { _recognizer = std::move(recognizer); }

    // Whether banners take the screen's whole width.
    static bool AdaptiveBanner();
    static void SetAdaptiveBanner(bool adaptive);
    static int GetAdaptiveBannerHeightInPx();

    // The ad monitor's switches: its own configuration, and simulated ads.
    static bool IsMonitorAdOn();
    static bool UsePrefabAd();
    static bool IsShowLog();

    static bool UmpPrivacyOptionsRequired();
    static void ShowUmpPrivacyOptionsForm();

    // Broadcasts a paid impression. Test mode first raises a small `adValue`, in the caller's own object.
    static void OnAdPaidEvent(const std::string& unitId, ADStyle style, Platform platform, AdValue& adValue,
                              const std::optional<ExtraParams>& extraParams);
    static void InvokeWinnerAdLoaded(const IMediationAd& ad);

    // The format, the id of the network that served the ad, and the revenue. It precedes OnAdRevenuePaidEvent.
    Engine::Event<ADStyle, int, const AdValue&> UacEvent;
    Engine::Event<const AdRevenuePaidInfo&> OnAdRevenuePaidEvent;
    Engine::Event<const AdInfo&> OnWinnerAdLoadedEvent;

private:
    OrbelleMediation() = default;

    std::shared_ptr<IDeviceRecognizer> _recognizer;
    DefaultDeviceRecognizer _defaultRecognizer;
};

namespace AdLifecycle::In {

// Writes a fill to the fill store.
void OnAdLoaded(const IMediationAd& ad);

}  // namespace AdLifecycle::In
}  // namespace VeltraMediation::Core
