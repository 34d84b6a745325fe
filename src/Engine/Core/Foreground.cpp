/*
 * Works out focus and pause from two facts, the background flag and the list of covers. Each
 * change updates its fact first and then calls Apply, which decides afresh; a second reason raises
 * nothing more, because Application ignores a value it already has.
 */
#include "Engine/Core/Foreground.h"

#include <list>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine::Foreground {
namespace {

bool background = false;

// A list, because each connection keeps an iterator to its own entry, which stays valid while
// other covers come and go in any order.
std::list<std::string>& Covers() {
    static auto& covers = *new std::list<std::string>;
    return covers;
}

void Apply() {
    if (background || !Covers().empty()) {
        Application::SetFocused(false);
        Application::SetPaused(true);
    } else {
        Application::SetPaused(false);
        // A handler of the resume may have covered the game again.
        Application::SetFocused(!Application::IsPaused());
    }
}

}  // namespace

void SetInBackground(bool inBackground) {
    if (std::exchange(background, inBackground) != inBackground) LogExceptions([&] { OnBackground()(inBackground); });
    Apply();
}

Event<bool>& OnBackground() {
    static auto& event = *new Event<bool>;
    return event;
}

bool IsInBackground() {
    return background;
}

Connection Cover(std::string name) {
    const auto cover = Covers().insert(Covers().end(), std::move(name));
    Apply();
    return Connection([cover] {
        Covers().erase(cover);
        Apply();
    });
}

std::optional<std::string> CoveredBy() {
    if (Covers().empty()) return std::nullopt;
    return Covers().back();
}

}  // namespace Engine::Foreground
