// What gives the home screen the mood of the diorama in view. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Gradient.h"
#include "Engine/UI/Image.h"
#include "Scripts/Logic/SceneModel/Contexts.h"

namespace Quillmere::Scripts::Logic::SceneModel {

// Colours the Gradient on its object: at once for the diorama shown first, and smoothly on every change.
class GradientPack final : public Component {
public:
    static inline Ref<GradientPack> Instance;

    // "back_color", "back_style" and "back_space", which do nothing away from the home screen.
    static void RegisterConsoleCommands();

    void InitColors(Color first, Color second, float offset);
    void LerpColors(Color first, Color second, float offset);

    void Read(Field fields) override { fields.Require("duration", duration); }

    // Of a change, in seconds.
    float duration = 0;
    Ref<Gradient> uiGradient;

private:
    static void SetColorImmediate(std::string first, std::string second);
    static void ChangeStyle(int style);
    static void ChangeColorSpace(int space);

    void Awake() override;
    void OnDestroy() override;
    void OnSceneModelLoaded(SceneModelContext context);
    void OnSceneModelChanged(SceneModelContext context);

    // Where the next change starts from.
    Color _currentFirst;
    Color _currentSecond;
    float _currentOffset = 0;
};

// Switches to the main light and the ambient light of the diorama in view.
class LightingPack final : public Component {
private:
    void Awake() override;
    void OnDestroy() override;
    void Apply(SceneModelContext context);

    Ref<Light> _mainLight;
};

// A backdrop of two images, "back1" and "back2", that fades from one picture to another.
class BackGroup final : public Component {
public:
    void Init(std::shared_ptr<const Sprite> backSprite);
    void Lerp(std::shared_ptr<const Sprite> newSprite);

    void Read(Field fields) override { fields("duration", duration); }

    float duration = 0.5f;

private:
    void Awake() override;

    Ref<Image> _back;
    Ref<Image> _front;  // The one that shows, or is about to.
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
