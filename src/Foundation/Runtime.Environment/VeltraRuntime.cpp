#include "Foundation/Runtime.Environment/VeltraRuntime.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "Device/Plugins.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Runtime::VeltraRuntime {
namespace {

using Receivers = std::vector<std::shared_ptr<ICommandLineReceiver>>;
using CommandDelegate = int(const char* command);

struct State {
    std::atomic<bool> installed = false;
    std::atomic<bool> sandbox = false;
    Engine::Event<Environment, Environment> changed;

    std::mutex mutex;
    Receivers receivers;
};

State& GetState() {
    static auto& state = *new State;
    return state;
}

Receivers SnapshotReceivers() {
    const std::lock_guard lock(GetState().mutex);
    return GetState().receivers;
}

Environment EnvironmentFor(bool sandbox) {
    if (sandbox) return Environment::SandBox;
    return IsDebugPackage() ? Environment::Debug : Environment::Production;
}

// A command of nothing but white space is one empty argument.
std::vector<std::string> SplitArguments(std::string_view command) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    std::vector<std::string> arguments;
    for (auto start = command.find_first_not_of(WhiteSpace); start != command.npos;) {
        const auto end = command.find_first_of(WhiteSpace, start);
        arguments.emplace_back(command.substr(start, end - start));
        start = command.find_first_not_of(WhiteSpace, end);
    }
    if (arguments.empty()) arguments.emplace_back();
    return arguments;
}

// A package leaves the sandbox only for its own environment. Any other value is taken too, and changes nothing.
bool HandleModeCommand(std::span<const std::string> arguments) {
    if (arguments.size() != 2 || (arguments[0] != "-mode" && arguments[0] != "--mode")) return false;
    if (arguments[1] == "s") SetSandboxEnable(true);
    if (arguments[1] == (IsDebugPackage() ? "d" : "p")) SetSandboxEnable(false);
    return true;
}

// No exception may cross into the plug-in.
int OnNativeCommand(const char* command) {
    bool handled = false;
    Engine::LogExceptions([&] { handled = ExecuteCommand(command ? command : ""); });
    return handled;
}

}  // namespace

void Install() {
    if (GetState().installed.exchange(true)) return;
    Device::Plugins::Find<void(CommandDelegate*)>("runtime", "SetHandles")(&OnNativeCommand);
}

Environment Current() {
    return EnvironmentFor(GetState().sandbox);
}

bool IsDebugPackage() {
    const std::string& id = Engine::Application::Info().identifier;
    return id.empty() || id.ends_with(".inner") || id.ends_with(".test") || id.find("DefaultCompany") != id.npos;
}

void SetSandboxEnable(bool enable) {
    if (GetState().sandbox.exchange(enable) == enable) return;
    OnChangedEvent()(EnvironmentFor(!enable), EnvironmentFor(enable));
}

Engine::Event<Environment, Environment>& OnChangedEvent() {
    return GetState().changed;
}

void InjectCommandLineReceiver(std::shared_ptr<ICommandLineReceiver> receiver) {
    if (!receiver) return;
    const std::lock_guard lock(GetState().mutex);
    GetState().receivers.push_back(std::move(receiver));
}

bool ExecuteCommand(std::string_view command) {
    if (command.empty()) {
        Engine::Log::Info("Command is empty.");
        return false;
    }
    const std::vector<std::string> arguments = SplitArguments(command);
    if (HandleModeCommand(arguments)) return true;
    for (const auto& receiver : SnapshotReceivers()) {
        if (receiver->OnReceiveCmd(arguments)) return true;
    }
    Engine::Log::Warning("Unrecognized command [" + std::string(command) + "].");
    return false;
}

}  // namespace Runtime::VeltraRuntime
