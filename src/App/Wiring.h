// The one place where the libraries meet each other and the device. Main thread only.
#pragma once

namespace App {

// Makes every library's components known to scenes and templates. Later calls do nothing.
void RegisterComponents();

// Installs the stand-ins, hands each library what it needs from those above it, and hooks their starts to the load
// phases. Once, when the application's facts are set and before the first scene.
void ConnectLibraries();

}  // namespace App
