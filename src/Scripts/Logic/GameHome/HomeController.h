// The home scene's top component: it starts the screen, and answers the play and settings buttons. Main thread only.
#pragma once

#include "Scripts/Logic/SceneModel/HomeSceneLoader.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {
class HomeView;
}

namespace Quillmere::Scripts::Logic::GameHome {

class HomeController final : public Component {
public:
    // Both are ignored under the home lock, and once the player is leaving.
    void OnClickPlay();
    void OnClickSetting();

    // Flies the star won in the last level into the counter, holding the home lock until it arrives.
    Task<> CollectStar();
    void SendHomePage() const;

    void Read(Field fields) override;

    Ref<UI::HomeView> homeView;
    Ref<SceneModel::HomeSceneLoader> sceneLoader;
    // Of the flying star as it appears.
    float scale = 1;

private:
    void Awake() override;
    void Start() override { Launch(); }

    // Runs while the transition mask still covers the screen.
    Task<> Launch();
    // The mask has gone.
    void BeforeInitialized();
    // The mask is back.
    void ActiveScene();
    void UpdateLevelIndex();
    void OnStarCollected(GameObject& star);

    // What the counter shows until the star arrives.
    int _lastStarAmount = 0;
    bool _clickedPlay = false;
};

}  // namespace Quillmere::Scripts::Logic::GameHome
