// What the screw character does, and the order it does it in. Main thread only.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC {

// Named like the animator's triggers; Move is the walk.
enum class Trigger { Kiss, Wave, Yawning, Scratch, Look, Move };
ENUM_NAMES(Trigger, Kiss, Wave, Yawning, Scratch, Look, Move)

// Goes round and round a list, shuffled anew for each round after the first. The orders are the same in every run.
class TriggerSequence {
public:
    // `kind` names it in the log.
    TriggerSequence(std::string_view kind, std::vector<Trigger> triggers)
        : _kind(kind), _triggers(std::move(triggers)) {}

    // Skips one entry if it would repeat `last`.
    Trigger Next(std::optional<Trigger> last);
    const std::vector<Trigger>& Triggers() const { return _triggers; }

private:
    void StartRoundIfDue();

    std::string_view _kind;
    std::vector<Trigger> _triggers;
    std::size_t _index = 0;
    int _round = 1;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC
