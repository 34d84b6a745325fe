/*
 * Moves a component through its hooks and turns authored text into handlers. Enabling, activation
 * of the object and destruction just change flags; Refresh then compares them with what has
 * already run and calls the hooks that are due.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Lifecycle::Instance().AtEndOfFrame({this, &Component::DestroyImmediate});
}

void Component::DestroyImmediate() {
    if (_dying) return;
    // Comes before the erase, which may drop the last other owning pointer while this method still
    // runs.
    Lifecycle::Instance().Bury(shared_from_this());
    RunDestroyHooks();
    std::erase_if(_owner->_components, [&](const auto& component) { return component.get() == this; });
    MarkDestroyed();
}

RunningRoutine Component::StartRoutine(Routine routine) {
    if (IsDestroyed()) return {};
    _hasRoutines = true;
    return RunningRoutine::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) RunningRoutine::StopAll(*this);
}

// Calls the hooks that bring the component in line with its flags. A hook may change those flags again.
void Component::Refresh() {
    // The flag is set before the hook, so a Refresh from inside Awake cannot run it twice. While
    // the object is inactive the exchange isn't reached, and Awake stays due.
    if (!_dying && _owner->_active && !std::exchange(_awake, true)) LogExceptions([&] { Awake(); });
    if (!_owner->_active) StopAllRoutines();

    // Worked out after Awake, which may have disabled or destroyed the component.
    const bool running = !_dying && _owner->_active && _enabled;
    if (std::exchange(_running, running) == running) return;
    if (running) Lifecycle::Instance().Enlist(*this);
    LogExceptions([&] { running ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(_dying, true)) return;
    // With _dying set this can only switch off, so a running component gets OnDisable before
    // OnDestroy.
    Refresh();
    if (_awake) LogExceptions([&] { OnDestroy(); });
}

void ReadField(const Field& field, Action& handler) {
    const auto text = field.As<std::string>();
    // "../Door:Open(3)" splits into the path "../Door", the name "Open" and the argument 3;
    // without brackets the argument is 0.
    const auto colon = text.rfind(':');
    if (colon == text.npos) field.Fail("expected \"PATH:HANDLER\"");

    std::string_view name = std::string_view(text).substr(colon + 1);
    std::optional<int> argument = 0;
    if (const auto open = name.find('('); open != name.npos && name.ends_with(')')) {
        argument = Strings::Parse<int>(name.substr(open + 1, name.size() - open - 2));
        name = name.substr(0, open);
    }
    if (!argument) field.Fail("expected a whole number in the brackets");

    const auto target = Bindings::Of(Detail::ResolveObject(field, text.substr(0, colon))).FindHandler(name);
    if (!target) field.Fail("nothing there exposes the handler " + std::string(name));
    handler = [target, value = *argument] { target(value); };
}

}  // namespace Engine
