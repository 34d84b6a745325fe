/*
 * Registers the architecture components, each under a text that equals its class name.
 */
#include "Scripts/Components.h"

#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Effect/AutomaticOwners.h"
#include "Scripts/Architecture/LifeCircleManager.h"
#include "Scripts/Architecture/NativeSoundManager.h"
#include "Scripts/Architecture/PersistenceGroup.h"
#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts {

// The texts are written out by hand, so renaming a class does not change them. Whatever refers to
// a component by its text depends on that text staying as it is, and a new component needs a line
// of its own.
void RegisterArchitectureComponents() {
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<AutomaticAnimOwner>("AutomaticAnimOwner");
    RegisterComponent<AutomaticParticleOwner>("AutomaticParticleOwner");
    RegisterComponent<BasePanel>("BasePanel");
    RegisterComponent<LifeCircleManager>("LifeCircleManager");
    RegisterComponent<NativeSoundManager>("NativeSoundManager");
    RegisterComponent<PersistenceGroup>("PersistenceGroup");
    RegisterComponent<TimerController>("TimerController");
    RegisterComponent<TweenBasePanel>("TweenBasePanel");
}

}  // namespace Quillmere::Scripts
