// Shots that a real camera takes turns at, by priority, blending from one to the next. Main thread only.
//
//     "Camera": {"main": true, "orthographic": false}, "CameraBlender": {"settings": "common/HomeBlends"}
//     "VirtualCamera": {"priority": 10, "fieldOfView": 30}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Its object's pose and a lens.
class VirtualCamera final : public Component {
public:
    void Read(Field fields) override;

    int priority = 10;
    float fieldOfView = 30;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// {"customBlends": [{"time": 0.8, "ease": "InOutCubic"}, {"from": "Start", "time": 0}]}
struct BlendSettings {
    struct Blend {
        void Read(Field fields);

        // Names of the shots' objects; empty for any.
        std::string from, to;
        float time = 0;
        Ease ease = Ease::InOutSine;
    };

    void Read(Field fields);
    // The first of the fitting blends that name most; a cut when none fits.
    Blend Between(std::string_view from, std::string_view to) const;

    std::vector<Blend> customBlends;
};

// Drives the Camera on its object, late in every frame, from the running shot with the highest priority. In a tie the
// live shot stays, or else the one enabled first wins.
class CameraBlender final : public Component {
public:
    VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const { return _elapsed < _blend.time; }

    void Read(Field fields) override;

    // With none, every change is a cut.
    std::shared_ptr<const BlendSettings> settings;
    // The shot that was live (null for the first) and the one that is now, as the blend begins.
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

private:
    struct Shot {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 0;
    };

    void LateUpdate() override;
    void Activate(VirtualCamera& next);

    Ref<VirtualCamera> _live;
    Shot _from;
    BlendSettings::Blend _blend;
    float _elapsed = 0;
};

}  // namespace Engine
