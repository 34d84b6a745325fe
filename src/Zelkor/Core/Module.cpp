/*
 * Runs the start of modules and services, and records how far each has come. A service's Start
 * registers it with its module and then calls OnInit, which can wrap its calls into a back end in
 * StartBackEnd. Statuses are swapped atomically, so setting the same one again logs nothing and
 * completes nothing.
 */
#include "Zelkor/Core/Module.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Zelkor::Core {

using Log::LogLevel;

void ModuleBase::Init() {
    Logger().Log("Init", LogLevel::Debug);
    OnInit();
}

void ModuleBase::InjectService(IAnyService& service) {
    if (std::ranges::count(_serviceContainer, &service) == 0) _serviceContainer.push_back(&service);
}

void ModuleBase::SetStatus(ModuleStatus status) {
    // Held across both the swap and the result, so that two threads which end the module
    // differently deliver their results in the order of their swaps.
    const std::lock_guard lock(_statusLock);
    if (_status.exchange(status) == status) return;
    Logger().Log("SetStatus : " + Engine::EnumName(status), LogLevel::Debug);
    if (status == ModuleStatus::Initialized) _initialized.SetResult(InitResult::Success);
    if (status == ModuleStatus::InitializeFailed) _initialized.SetResult(InitResult::Failure);
}

AnyServiceBase::AnyServiceBase(const Setting::ServiceSetting* setting, Log::ServiceLogger logger)
    : _setting(setting), _logger(std::move(logger)) {}

void AnyServiceBase::SetStatus(ServiceStatus status) {
    if (_status.exchange(status) != status) _logger.Log("SetStatus : " + Engine::EnumName(status), LogLevel::Debug);
}

void AnyServiceBase::StartBackEnd(const std::function<void()>& start) {
    try {
        start();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        SetStatus(ServiceStatus::InitializeFailed);
    }
}

void AnyServiceBase::Start(IModule& module) {
    if (!IsEnabled()) return _logger.Log(FullName(typeid(*this)) + " Disabled", LogLevel::Debug);
    if (InitSucceed()) return;
    // Before OnInit, so that a service whose start fails is listed as well; a second attempt does
    // not list it twice.
    module.InjectService(*this);
    _logger.Log("Init", LogLevel::Debug);
    OnInit();
}

}  // namespace Zelkor::Core
