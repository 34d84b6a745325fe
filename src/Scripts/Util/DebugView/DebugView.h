// A strip of test buttons, which only debug packages keep. Main thread only.
#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Scripts/Util/DebugView/DebugControls.h"

namespace Quillmere::Scripts::Util {

// Its show button starts out transparent. Taps then show the button, open the strip, close it and hide the button.
class DebugView final : public Component {
public:
    // That of the scene loaded last.
    static inline Ref<DebugView> Instance;

    static void ShowDebug();
    static void HideDebug();
    static void ShowDebugGizmo();
    static void HideDebugGizmo();

    void Read(Field fields) override;

    DebugButton& AddNormalButton(std::string caption, Action action);
    void ChangeShow();
    void GetInput(std::string prompt, Delegate<const std::string&> callback);

    // A text that is not a whole number does nothing.
    static void ToGoto(const std::string& text);
    static void ToSpecialGoto(const std::string& text);
    void SwitchLogType();
    void CloseAd();
    void ChangeSceneLockMode();
    // Builds the rest of the first unfinished diorama, one item a second and free of charge.
    Task<> UnlockItems();

private:
    void Awake() override;
    void Start() override;
    void AddLevelButtons();

    Ref<Button> _showButton;
    Ref<GameObject> _buttonsParent;
    std::shared_ptr<const Template> _buttonPrefab;
    Ref<DebugInputPanel> _debugInputPanel;

    Ref<DebugButton> _logModeButton, _closeAdButton, _sceneLockModeButton;
    Color _showButtonColor;
    int _showButtonClickTimes = 2;
    bool _unlocked = false;
};

}  // namespace Quillmere::Scripts::Util
