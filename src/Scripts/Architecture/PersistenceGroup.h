#pragma once

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

// Keeps its object, with all below it, across scene loads.
class PersistenceGroup final : public Component {
    void Awake() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Quillmere::Scripts
