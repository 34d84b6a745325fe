/*
 * Joins the libraries to each other and to the device settings. RegisterComponents makes the
 * component types known, while ConnectLibraries sets hosts, transport, debug panels and the
 * service registry, and hooks three starts to the phase before the first scene loads. Much of it
 * works by changing state that the libraries share, so it has to run before they are used.
 */
#include "App/Wiring.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Net/Http.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/UI.h"
#include "Foundation/DebugBox/ConsolePanel.h"
#include "Foundation/DebugBox/DebugBox.h"
#include "Foundation/DebugBox/EnvironmentPanel.h"
#include "Foundation/Experiment/ExperimentPanel.h"
#include "Foundation/Foundation.h"
#include "Foundation/IO/LogAdapters.h"
#include "Languages/Languages.h"
#include "Scripts/Components.h"
#include "StandIns/StandIns.h"
#include "VeltraMediation/Components.h"
#include "VeltraMediation/Core/Configuration/DomainDistribution.h"
#include "Zelkor/Core/StartupUtil.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Extension/CoreEvent/CoreEventReporter.h"
#include "Zelkor/Extension/UserValueEvent/UserValueEventReporter.h"
#include "Zelkor/Framework.h"
#include "Zelkor/Notifications/Setting/NotificationsSetting.h"

namespace App {
namespace {

void ConnectNetwork() {
    const StandIns::Settings& device = StandIns::GetSettings();
    VeltraMediation::Core::DomainDistribution::SetHost(device.mediationHost);
    if (!device.caFile.empty()) Engine::Http::TrustCaFile(device.caFile);
    if (!device.online) {
        // Offline, each request fails with a network error instead of reaching a server, so
        // callers go through their usual error handling.
        Engine::Http::SetTransport([](const Engine::Http::Request&) -> Engine::Http::Response {
            throw Engine::Http::Error("The network is unreachable.");
        });
    }
}

void ConnectDebugBox() {
    using namespace ZUV::Box;
    DebugInjectorAttribute::Mark<ConsolePanel>();
    DebugInjectorAttribute::Mark<EnvironmentPanel>();
    DebugInjectorAttribute::Mark<Foundation::Experiment::ExperimentPanel>();

    // The log console gets its way to the panel and the cache through these two hooks. It has to
    // be a reference, or they would be set on a copy.
    auto& console = Foundation::IO::VirtualLogCat::AttachedConsole();
    console.open = DebugBox::OpenPanel<ConsolePanel>;
    console.pushLog = [](const Foundation::IO::LogLine& line) {
        LogCache::PushLog(static_cast<int>(line.priority), line.tag, line.message, line.stack);
    };
}

void ConnectServiceFramework() {
    using namespace Zelkor::Extension;
    // The registry is completed here as a local and then moved into the container, so additions
    // belong before UseRegistry.
    auto registry = Zelkor::StandardRegistry();
    registry.AddSettingBefore<UserValueEvent::UserValueEventSetting,
                              Zelkor::Notifications::Setting::NotificationsSetting>();
    registry.AddSetting<CoreEvent::CoreEventSetting>();
    registry.AddExtension<UserValueEvent::UserValueEventReporter>();
    registry.AddExtension<CoreEvent::CoreEventReporter>();
    Zelkor::Core::Zel::ZelContainer().UseRegistry(std::move(registry));

    // A reference again, so that the handlers join the scene manager's own event.
    auto& beforeFirstScene = Engine::SceneManager::On(Engine::LoadPhase::BeforeSceneLoad);
    beforeFirstScene += UserValueEvent::MinuteTicker::Init;
    beforeFirstScene += CoreEvent::MinuteTicker::Init;
    beforeFirstScene += Zelkor::Core::StartupUtil::Install;
}

}  // namespace

void RegisterComponents() {
    static bool registered = false;
    // The exchange gives the old value and sets the flag in one step: the first call sees false
    // and goes on, later ones see true and return.
    if (std::exchange(registered, true)) return;

    Engine::RegisterRenderComponents();
    Engine::RegisterAudioComponents();
    Engine::RegisterAnimationComponents();
    Engine::RegisterUIComponents();
    Languages::RegisterComponents();
    Zelkor::RegisterComponents();
    VeltraMediation::RegisterComponents();
    Quillmere::Scripts::RegisterComponents();
}

// There is no guard as in RegisterComponents: a second call would add the load-phase handlers
// again.
void ConnectLibraries() {
    StandIns::Install();
    ConnectNetwork();
    ConnectDebugBox();
    Foundation::RegisterStartup();
    ConnectServiceFramework();
}

}  // namespace App
