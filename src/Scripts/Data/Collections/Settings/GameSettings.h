// Flags of the running game, all false at the start. Main thread only, except where noted.
#pragma once

namespace Quillmere::Scripts::Data::Collections::GameSettings {

// A full-screen advertisement covers the app, so a pause is not the player leaving.
inline bool IsAdPause = false;
// Outline the playfield and the bolts.
inline bool DrawGizmos = false;

// Any thread: workers ask before they log.
bool IsDebugPackage();
// Also switches the engine log on or off.
void SetIsDebugPackage(bool debug);

}  // namespace Quillmere::Scripts::Data::Collections::GameSettings
