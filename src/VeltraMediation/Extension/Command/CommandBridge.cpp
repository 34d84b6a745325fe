/*
 * Carries text commands both ways between this code and the plug-in's native library. An incoming
 * command enters through a C callback, is posted to the main thread and is matched there by its
 * URI path, while the calling thread waits on a future for the answer. Outgoing commands call
 * straight into the library and wait for nothing else. Init has to run before the library has a
 * handler to deliver to.
 */
#include "VeltraMediation/Extension/Command/CommandBridge.h"

#include <cstdlib>
#include <cstring>
#include <future>

#include "Device/Plugins.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Workers.h"
#include "Engine/Net/Uri.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Debugger/MediationDebugger.h"
#include "VeltraMediation/Core/Debugger/PlacementRequestStateControl.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core::CommandBridge {
namespace {

using Engine::Uri;
using Answer = std::optional<std::string>;
// In both directions an answer is null or comes from malloc, and its receiver frees it.
using CommandDelegate = char*(const char* command);

constexpr const char* Library = "mediation";

void ChangeAdMonitorMode(const Uri& uri, const std::string& command) {
    // A missing type and one that is not a number, such as type=abc, both become -1 and go through
    // the same range check as a real number. The exception thrown below is logged in
    // ExecuteCmdFromAndroid, so the sender just gets no answer.
    const auto mode = AdMonitorMode{Engine::Strings::Parse<int>(uri.QueryValue("type").value_or("")).value_or(-1)};
    if (mode < AdMonitorMode::None || mode > AdMonitorMode::NormalAd)
        throw std::invalid_argument("Please check " + command + " for type.");
    MediationDebugger::ChangeAdMonitorMode(mode);
}

void ChangePlacementRequestState(const Uri& uri) {
    using namespace MediationDebugger::PlacementRequestStateControl;
    const std::string placementId = uri.QueryValue("placement_id").value_or("");
    const auto state = uri.QueryValue("state");
    // States 1 and 2 both resume and differ only in the flag, true for 1 and false for 2. Any
    // other state, or none, changes nothing.
    if (state == "0") ChangeToPauseState(placementId);
    if (state == "1" || state == "2") ChangeToResumeState(placementId, state == "1");
}

Answer OnExecuteCmdFromAndroid(const std::string& command) {
    L::D("CommandBridge -> Veltra receive message from android, command = [" + command + "]");
    // An empty command is answered with an empty string, which the native side receives as an
    // allocated "" and not as null.
    if (command.empty()) return command;
    const auto uri = Uri::Parse(command);
    if (!uri || uri->scheme != "vm" || uri->host != "cmd" || uri->port) return std::nullopt;

    // The only path with an answer. The others act and then fall through to the null at the end,
    // as an unknown path does.
    if (uri->path == "/read_mediation_config") return MediationDebugger::ReadMediationConfig();
    if (uri->path == "/show_log") MediationDebugger::ForceShowLog();
    if (uri->path == "/change_ad_monitor_mode") ChangeAdMonitorMode(*uri, command);
    if (uri->path == "/change_placement_request_state") ChangePlacementRequestState(*uri);
    if (uri->path == "/reload_mediation_config") OrbelleMediation::Instance().LoadMonitorConfig();
    return std::nullopt;
}

char* OnNativeCommand(const char* command) {
    const Answer answer = ExecuteCmdFromAndroid(command ? command : "");
    return answer ? strdup(answer->c_str()) : nullptr;
}

}  // namespace

void Init() {
    static bool isInit = false;
    if (std::exchange(isInit, true)) return;
    Device::Plugins::Find<void(CommandDelegate*)>(Library, "setCommandHandler")(&OnNativeCommand);
}

Answer SendCmdToAndroid(const std::string& command) {
    L::D("CommandBridge -> Veltra send message to android, command = [" + command + "]");
    const auto send = Device::Plugins::Find<CommandDelegate>(Library, "sendCmd2Android");
    // Frees the library's buffer on return, after its text has been copied into the answer.
    const std::unique_ptr<char, decltype(&std::free)> answer(send(command.c_str()), &std::free);
    return answer ? Answer(answer.get()) : std::nullopt;
}

Answer ExecuteCmdFromAndroid(const std::string& command) {
    // Shared with the task, because this call may give up waiting and return before the task runs.
    const auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = promise->get_future();
    Async::Dispatcher::VeltraSyncContext::Post([promise, command] {
        Answer answer;
        // Keeps a throwing command from skipping set_value, which the waiting thread depends on.
        Engine::LogExceptions([&] { answer = OnExecuteCmdFromAndroid(command); });
        promise->set_value(std::move(answer));
    });
    // A main thread that is quitting may never get to it.
    while (future.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (Engine::Workers::StopToken().IsCancelled()) return std::nullopt;
    }
    return future.get();
}

}  // namespace VeltraMediation::Core::CommandBridge
