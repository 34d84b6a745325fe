// The home screen's shots, one for each diorama. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/VirtualCamera.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic::GameHome {

// Chooses among the shots, and tells when the main camera's blender is on its way.
class HomeCamera final : public Component {
public:
    // False during a cut. `unlock` says whether the diorama there is open, which no shot cares about yet.
    bool ChangeTo(int index, bool unlock);
    bool Cutting() const { return _cutting; }
    VirtualCamera& CurrentCamera() const { return *virtualCameras.at(_activeIndex); }

    void Read(Field fields) override;

    // The shot that the scene starts in, then one for each position of the row.
    std::vector<Ref<VirtualCamera>> virtualCameras;
    // Its first blend is as long as a cut.
    std::shared_ptr<const BlendSettings> blendSetting;

    Event<> OnCameraChangeStart;
    Event<> OnCameraChangeEnd;

private:
    void Start() override;
    Task<> CameraChangeStart(VirtualCamera* from, VirtualCamera* to);

    // The start shot and the one chosen at launch are no cuts. They must go live in separate frames.
    int _callOnInit = 2;
    bool _cutting = false;
    int _activeIndex = 0;
};

// Widens the lens on its object for a narrow screen, so that the diorama still fits.
class HomeCamFov final : public Component {
public:
    static constexpr float Radio916 = 9.f / 16;
    static constexpr float Radio922 = 9.f / 22;

    // At the start, and whenever the window changes.
    void CalFov();

    void Read(Field fields) override;

    // In degrees: for 9:16 and wider, and for 9:22 and narrower.
    float fov916 = 30;
    float fov922 = 38;
    // Whether the lens is a VirtualCamera's or a Camera's.
    bool isVirtual = true;

private:
    void Start() override;
};

}  // namespace Quillmere::Scripts::Logic::GameHome
