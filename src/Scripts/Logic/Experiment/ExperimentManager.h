// Main thread only.
#pragma once

namespace Quillmere::Scripts::ExperimentManager {

// Where the game's experiments are tied to their groups, once the client has started. It runs none at present.
inline void LinkExp() {}

}  // namespace Quillmere::Scripts::ExperimentManager
