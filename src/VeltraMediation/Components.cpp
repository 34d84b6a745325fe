/*
 * Registers the simulated ads' components with the engine; the strings are the names they are
 * registered under.
 */
#include "VeltraMediation/Components.h"

#include "VeltraMediation/Plugins/Simulated/BannerComponent.h"
#include "VeltraMediation/Plugins/Simulated/FullScreenComponent.h"

namespace VeltraMediation {

void RegisterComponents() {
    Engine::RegisterComponent<Core::BannerComponent>("BannerComponent");
    Engine::RegisterComponent<Core::FullScreenComponent>("FullScreenComponent");
}

}  // namespace VeltraMediation
