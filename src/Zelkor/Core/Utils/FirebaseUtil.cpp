/*
 * Runs the Firebase dependency check once and turns a negative answer or an exception alike into
 * Failure.
 */
#include "Zelkor/Core/Utils/FirebaseUtil.h"

#include "Device/Firebase.h"
#include "Device/Services.h"
#include "Engine/Core/Log.h"

namespace Zelkor::Core::Utils::FirebaseUtil {
namespace {

Engine::Task<InitResult> Check() {
    try {
        if (co_await Device::Get<Device::Firebase::App>().CheckAndFixDependencies()) co_return InitResult::Success;
    } catch (const std::exception& error) {
        Engine::Log::Info(error.what());
    }
    co_return InitResult::Failure;
}

}  // namespace

Engine::Task<InitResult> Init() {
    // The static keeps the started task, so later calls do not run Check again. It is never
    // deleted, and so stays valid while the program shuts down.
    static const auto& check = *new auto(Check());
    return check;
}

}  // namespace Zelkor::Core::Utils::FirebaseUtil
