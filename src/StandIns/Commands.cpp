/*
 * Keeps one listener for each channel in a map that is never destroyed, and picks the channel by
 * the line's prefix in any letter case.
 */
#include "StandIns/Commands.h"

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace StandIns::Commands {
namespace {

std::map<Channel, Listener>& Listeners() {
    static auto& listeners = *new std::map<Channel, Listener>;
    return listeners;
}

}  // namespace

void Listen(Channel channel, Listener listener) {
    Listeners()[channel] = std::move(listener);
}

std::optional<std::string> Run(const std::string& line) {
    const bool mediation = Engine::Strings::ToLower(line).starts_with("vm://");
    // The copy keeps the listener alive if it replaces itself while it runs. A channel without a
    // listener yields an empty function here.
    const Listener listener = Listeners()[mediation ? Channel::Mediation : Channel::Runtime];
    std::optional<std::string> answer;
    if (listener) {
        Engine::LogExceptions([&] { answer = listener(line); });
    } else {
        Engine::Log::Warning("Nothing listens for the command [" + line + "] yet.");
    }
    return answer;
}

}  // namespace StandIns::Commands
