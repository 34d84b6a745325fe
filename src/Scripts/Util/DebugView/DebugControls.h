// The pieces that the debug view is made of. Main thread only.
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util {

// By default it takes the Button of its own object, and the Label of the child "Text".
class DebugButton final : public Component {
public:
    void Read(Field fields) override;

    void Init(std::string caption, Action action);
    void SetDescription(std::string caption);
    // In place of all earlier actions.
    void ResetOnClick(Action action);

private:
    Ref<Button> _button;
    Ref<Label> _description;
};

// Asks for one line of text.
class DebugInputPanel final : public Component {
public:
    void Read(Field fields) override;

    // `callback` gets the text once the entry is finished, and the panel closes. Its close button runs nothing.
    void Open(std::string prompt, Delegate<const std::string&> callback);
    void Close();

private:
    void Start() override;

    Ref<TextInput> _inputField;
    Ref<Label> _description;
    Ref<Button> _closeButton;
};

// Runs the console commands that a developer types, and logs them all for a line that is none.
class DebugConsole final : public Component {
public:
    void Read(Field fields) override { fields.Require("input", _input); }
    // "Open".
    void Expose(Bindings& bindings) override;

private:
    static void Run(const std::string& line);

    Ref<DebugInputPanel> _input;
};

class InitDebug final : public Component {
public:
    // Lets every line of the analytics library through.
    static void InitAnalysisLog();
    void Expose(Bindings& bindings) override { bindings.Handler("InitAnalysisLog", &InitAnalysisLog); }
};

}  // namespace Quillmere::Scripts::Util
