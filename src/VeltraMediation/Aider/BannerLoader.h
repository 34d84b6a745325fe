// Main thread only.
#pragma once

#include <string>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Aider/AbsAdLoader.h"
#include "VeltraMediation/Core/Forward.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Aider {

// Loads one banner, trying until it has one, and keeps it. A banner that comes late appears as last asked for.
class BannerLoader : public AbsAdLoader {
public:
    BannerLoader(std::string placementId, Core::ADPosition position)
        : _placementId(std::move(placementId)), _position(position) {}

    // Nothing happens before the SDK has started.
    void Load(const std::string& scene) { Load(scene, ProvideAdSize()); }
    void Load(const std::string& scene, Core::ADSize adSize) { TryLoadBanner(scene, adSize); }

    void ShowBanner(const std::string& scene);
    void HideBanner();
    void SetVerticalMargins(int top, int bottom) const;

    void WithExtraLocalParams(std::shared_ptr<Core::ExtraLocalParams> localParams) override;
    virtual Core::ADSize ProvideAdSize() const;

private:
    Engine::Task<> TryLoadBanner(std::string scene, Core::ADSize adSize);
    Engine::Task<> LoadBannerSingleTime(const std::string& scene, Core::ADSize adSize);
    void SyncBannerState(const std::string& scene);

    const std::string _placementId;
    const Core::ADPosition _position;
    std::shared_ptr<Core::IBannerAd> _bannerAd;
    bool _bannerShown = false;
    bool _meanBannerShown = false;
    bool _autoRetrying = false;
};

class MRecLoader final : public BannerLoader {
public:
    using BannerLoader::BannerLoader;
    Core::ADSize ProvideAdSize() const override { return Core::ADSize::MediumRectangle; }
};

}  // namespace VeltraMediation::Aider
