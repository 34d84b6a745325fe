/*
 * Holds the debug-package flag in an atomic, so that workers can read it while the main thread
 * changes it along with the engine log.
 */
#include "Scripts/Data/Collections/Settings/GameSettings.h"

#include <atomic>

#include "Engine/Core/Log.h"

namespace Quillmere::Scripts::Data::Collections::GameSettings {
namespace {

constinit std::atomic<bool> isDebugPackage = false;

}  // namespace

bool IsDebugPackage() {
    return isDebugPackage;
}

void SetIsDebugPackage(bool debug) {
    isDebugPackage = debug;
    Engine::Log::SetEnabled(debug);
}

}  // namespace Quillmere::Scripts::Data::Collections::GameSettings
