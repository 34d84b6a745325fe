// Simulates a network's interstitial and rewarded ads. Main thread only.
#pragma once

#include <set>

#include "VeltraMediation/Plugins/Simulated/BaseEditorAdClientBridge.h"

namespace VeltraMediation::Core {

// Keeps readiness for each unit apart, but has a single page for whichever unit is being shown.
class EditorFullScreenAdClientBridge final : public BaseEditorAdClientBridge {
public:
    explicit EditorFullScreenAdClientBridge(const std::shared_ptr<BaseAdClient>& client)
        : BaseEditorAdClientBridge(client) {}

    void LoadAd(const std::string& unitId) override;
    void LoadAd(const std::string&, ADSize, ADPosition) override { throw NotSupported("a full-screen ad with a size"); }
    bool IsReady(const std::string& unitId) override;
    void Show(const std::string& unitId) override;
    void Hide(const std::string&) override { throw std::logic_error("Hiding a full-screen ad is not implemented."); }
    void Destroy(const std::string&) override;

private:
    // Always succeeds, since no page is made yet; a missing template comes to light only in Show,
    // as a failure to show.
    bool OnCreativeLoaded(const std::string& unitId) override;
    void CreateAd(const std::string& unitId);

    Engine::Ref<Engine::GameObject> _fullScreenObject;
    // Filled by finished loads and emptied by Show, whatever its outcome.
    std::set<std::string> _readyUnits;
};

}  // namespace VeltraMediation::Core
