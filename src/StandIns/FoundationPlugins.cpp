/*
 * Connects native plug-in functions and Java classes to the outbox and the command line. Log
 * lines, vibrations and the compatibility call are only recorded, while a command goes the other
 * way, from the developer to the callback that the game handed over.
 */
#include "StandIns/FoundationPlugins.h"

#include "Device/Plugins.h"
#include "StandIns/Commands.h"
#include "StandIns/JavaClasses.h"
#include "StandIns/Outbox.h"

namespace StandIns {
namespace {

// The game passes its callback in here, and commands for the runtime channel have no listener
// until it does. A second call replaces the callback. Its result counts as "handled" if it is not
// zero, and the text pointer is valid only during the call.
void SetHandles(int (*onCommand)(const char*)) {
    Commands::Listen(Commands::Channel::Runtime, [onCommand](const std::string& line) {
        return onCommand(line.c_str()) ? "handled" : "not handled";
    });
}

void Println(int priority, const char* tag, const char* message) {
    Outbox::Append("logcat", {{"priority", priority}, {"tag", tag}, {"message", message}});
}

// Calls are recorded even when no vibrator is present. The returned flag is what tells the caller.
void DefineVibrator(bool present) {
    DefineJavaClass("com.veltra3d.vibration.VibrateClient")
        .Add("VibrateOneShot",
             [present](std::int64_t milliseconds, int amplitude) {
                 Outbox::Append("device",
                                {{"call", "vibrate"}, {"milliseconds", milliseconds}, {"amplitude", amplitude}});
                 return present;
             })
        .Add("HapticFeedback",
             [present](int mode) {
                 Outbox::Append("device", {{"call", "haptic"}, {"mode", mode}});
                 return present;
             })
        .Add("Cancel", [] { Outbox::Append("device", {{"call", "cancelVibration"}}); });
}

}  // namespace

void InstallFoundationPlugins(Engine::Field device) {
    Device::Plugins::Export("runtime", "SetHandles", &SetHandles);
    Device::Plugins::Export("logger", "_android_println", &Println);
    DefineVibrator(device.Get("vibrator", true));
    DefineJavaClass("com.target33.compat.CompatHandler").Add("startCompat", [] {
        Outbox::Append("device", {{"call", "startCompat"}});
    });
}

}  // namespace StandIns
