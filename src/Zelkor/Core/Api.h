// What the interfaces that modules publish have in common.
#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Task.h"

namespace Zelkor::Core {

enum class ModuleStatus : std::int32_t { Uninitialized, Initialized, InitializeFailed };
ENUM_NAMES(ModuleStatus, Uninitialized, Initialized, InitializeFailed)

enum class InitResult : std::int32_t { Success, Failure };
ENUM_NAMES(InitResult, Success, Failure)

// Marks an interface under which the container may publish a module.
class IAPI {
public:
    virtual ~IAPI() = default;
};

template <class T>
class IStatus {
public:
    virtual ~IStatus() = default;
    virtual T CurrentStatus() const = 0;
};

class IAwaitInit {
public:
    virtual ~IAwaitInit() = default;
    // Ends when the initialisation has, which may be long after the module was published.
    virtual Engine::Task<InitResult> InitTask() const = 0;
};

}  // namespace Zelkor::Core
