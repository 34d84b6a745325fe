// The three kinds of thing that the framework is made of. A module offers an API, and owns services that each talk to
// one back end; an extension builds on the modules. All live as long as the process.
//
// They start on the main thread. A status may be read and set from any thread.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "Zelkor/Core/Api.h"
#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Core {

enum class ServiceStatus : std::int32_t { Uninitialized, Initialized, InitializeFailed };
ENUM_NAMES(ServiceStatus, Uninitialized, Initialized, InitializeFailed)

// What services of every kind have.
class IAnyService {
public:
    virtual ~IAnyService() = default;
    virtual const Setting::ServiceSetting* ServiceSetting() const = 0;
    virtual const Log::ILogger& Logger() const = 0;
};

// A service of the module interface T.
template <class T>
class IService : public virtual IAnyService {
public:
    // Does nothing when the service is disabled or already initialised.
    virtual void Init(T& module) = 0;
};

class IModule {
public:
    virtual ~IModule() = default;

    // Null when the asset is missing.
    virtual const Setting::ModuleSetting* ModuleSetting() const = 0;
    virtual const Log::ILogger& Logger() const = 0;
    // Called once, by the container. The module may become ready much later.
    virtual void Init() = 0;

    virtual void InjectService(IAnyService& service) = 0;
    // The services that have started, in that order. Throws bad_cast when one is of another kind.
    template <class T>
    std::vector<IService<T>*> GetServices() const {
        std::vector<IService<T>*> services;
        for (IAnyService* service : Services()) services.push_back(&dynamic_cast<IService<T>&>(*service));
        return services;
    }

protected:
    virtual const std::vector<IAnyService*>& Services() const = 0;
};

class IExtension {
public:
    virtual ~IExtension() = default;
    // Null when the asset is missing.
    virtual const Setting::ExtensionSetting* ExtensionSetting() const = 0;
    // Called once, and only when the settings enable the extension.
    virtual void Init() = 0;
};

class ModuleBase : public virtual IModule, public virtual IStatus<ModuleStatus>, public virtual IAwaitInit {
public:
    void Init() final;
    void InjectService(IAnyService& service) final;

    ModuleStatus CurrentStatus() const final { return _status; }
    bool InitSucceed() const { return _status == ModuleStatus::Initialized; }
    // Records the first of Initialized and InitializeFailed that the module reaches.
    Engine::Task<InitResult> InitTask() const final { return _initialized.GetTask(); }

protected:
    virtual void OnInit() = 0;
    void SetStatus(ModuleStatus status);
    const std::vector<IAnyService*>& Services() const final { return _serviceContainer; }

private:
    Engine::CompletionSource<InitResult> _initialized;
    std::vector<IAnyService*> _serviceContainer;
    // Recursive, because those who wait for the module resume inside SetStatus.
    std::recursive_mutex _statusLock;
    std::atomic<ModuleStatus> _status = ModuleStatus::Uninitialized;
};

// The part of ServiceBase that does not depend on the module's type.
class AnyServiceBase : public virtual IAnyService, public IStatus<ServiceStatus> {
public:
    const Setting::ServiceSetting* ServiceSetting() const final { return _setting; }
    const Log::ILogger& Logger() const final { return _logger; }
    ServiceStatus CurrentStatus() const final { return _status; }
    bool InitSucceed() const { return _status == ServiceStatus::Initialized; }

protected:
    // `setting` may be null, and must outlive the service.
    AnyServiceBase(const Setting::ServiceSetting* setting, Log::ServiceLogger logger);

    virtual void OnInit() = 0;
    virtual void SetStatus(ServiceStatus status);
    void DefaultInit() { SetStatus(ServiceStatus::Initialized); }
    bool IsEnabled() const { return _setting && _setting->Enable; }

    // Runs calls into the back end. When they throw, this service has failed, and its module's others go on.
    void StartBackEnd(const std::function<void()>& start);

    void Start(IModule& module);

private:
    const Setting::ServiceSetting* _setting;
    Log::ServiceLogger _logger;
    std::atomic<ServiceStatus> _status = ServiceStatus::Uninitialized;
};

template <class T>
class ServiceBase : public AnyServiceBase, public virtual IService<T> {
public:
    void Init(T& module) final {
        if (IsEnabled() && !InitSucceed()) Module = &module;
        Start(module);
    }

protected:
    using AnyServiceBase::AnyServiceBase;

    // Null until the service has started.
    T* Module = nullptr;
};

}  // namespace Zelkor::Core
