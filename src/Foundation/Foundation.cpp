/*
 * Subscribes the dispatcher's install and the compatibility check to their load phases; neither is
 * called here. Each call adds both handlers again, hence the single call.
 */
#include "Foundation/Foundation.h"

#include "Engine/Scene/SceneManager.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "Foundation/Target33.Compat/Target33Compat.h"

namespace Foundation {

void RegisterStartup() {
    using Engine::LoadPhase;
    Engine::SceneManager::On(LoadPhase::SubsystemRegistration) += &Async::Dispatcher::VeltraSyncContext::Install;
    Engine::SceneManager::On(LoadPhase::BeforeSceneLoad) += &Target33::Compat::Target33CompatHandler::StartChecked;
}

}  // namespace Foundation
