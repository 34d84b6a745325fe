// Simulates a network's banners and medium rectangles. Main thread only.
#pragma once

#include "VeltraMediation/Plugins/Simulated/BaseEditorAdClientBridge.h"

namespace VeltraMediation::Core {

class EditorBannerAdClientBridge final : public BaseEditorAdClientBridge {
public:
    explicit EditorBannerAdClientBridge(const std::shared_ptr<BaseAdClient>& client)
        : BaseEditorAdClientBridge(client) {}
    // A client that is dropped unshown takes its page with it.
    ~EditorBannerAdClientBridge() override;

    void LoadAd(const std::string& unitId, ADSize adSize, ADPosition position) override;
    void LoadAd(const std::string&) override { throw NotSupported("a banner without a size"); }
    bool IsReady(const std::string&) override;
    // Throws when the unit's script refuses the show.
    void Show(const std::string& unitId) override;
    void Hide(const std::string&) override;
    void Destroy(const std::string& unitId) override;

private:
    bool OnCreativeLoaded(const std::string& unitId) override;

    Engine::Ref<Engine::GameObject> _bannerObject;
    // From Show until Destroy, so that the page's taps have somewhere to go.
    std::shared_ptr<BaseAdClient> _shownClient;
    ADSize _adSize;
    ADPosition _position = ADPosition::Bottom;
};

}  // namespace VeltraMediation::Core
