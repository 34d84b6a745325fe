// Which environment the build runs in, and the developers' command line. Any thread; listeners and receivers run on
// the thread that ran the command.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Event.h"

namespace Runtime {

enum class Environment { Debug, SandBox, Production };
ENUM_NAMES(Environment, Debug, SandBox, Production)

class ICommandLineReceiver {
public:
    virtual ~ICommandLineReceiver() = default;
    // True when it handled the command, which then goes no further.
    virtual bool OnReceiveCmd(std::span<const std::string> arguments) = 0;
};

namespace VeltraRuntime {

// Starts taking command lines from the "runtime" plug-in. Later calls do nothing.
void Install();

// SandBox while the sandbox is on; otherwise Debug in a debug package and Production in any other.
Environment Current();
bool IsDebugPackage();
void SetSandboxEnable(bool enable);
// The old environment and the new one.
Engine::Event<Environment, Environment>& OnChangedEvent();

// Receivers are asked in the order added. Null is ignored.
void InjectCommandLineReceiver(std::shared_ptr<ICommandLineReceiver> receiver);
// Splits at white space. "-mode d|s|p" is handled here and the rest is offered to the receivers; false when nobody
// took it.
bool ExecuteCommand(std::string_view command);

}  // namespace VeltraRuntime
}  // namespace Runtime
