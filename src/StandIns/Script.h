// How device.json makes a vendor's stand-in slow or faulty: {"delay": 2, "outcome": "Fail"}. Any thread.
#pragma once

#include <string>

#include "Engine/Assets/Field.h"
#include "Engine/Core/Task.h"

namespace StandIns {

enum class Outcome {
    Ok,
    Fail,    // Answers that it did not work.
    Silent,  // Never answers.
    Throw,   // Every call throws.
};
ENUM_NAMES(Outcome, Ok, Fail, Silent, Throw)

struct Script {
    // The section's other keys are left to the caller.
    static Script Of(Engine::Field section, std::string name);

    // Opens every call.
    void Enter() const;
    // Enters, and later tells `answer` on another thread whether it worked.
    void Answer(std::function<void(bool ok)> answer) const;
    // The same as a task, whose waiters on the main thread resume there.
    Engine::Task<bool> Answer() const;

    std::string name;
    double delay = 0.1;
    Outcome outcome = Outcome::Ok;
};

// Hands `read` the object under `key`, or an empty one when there is none.
void WithSection(Engine::Field device, std::string_view key, const std::function<void(Engine::Field)>& read);

}  // namespace StandIns
