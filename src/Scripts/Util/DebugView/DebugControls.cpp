/*
 * Wires up a captioned button, a panel for one line of text and a console on top of that panel.
 * The console opens the panel with Run as its callback, so a typed line goes from the text input
 * through the panel to ConsoleCommands::Execute. Open adds a listener to the input and Close
 * removes it, so one entry has to be closed before the next is opened.
 */
#include "Scripts/Util/DebugView/DebugControls.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Input.h"
#include "Scripts/Util/ConsoleCommands.h"
#include "Zelkor/Analysis/Log/AnalysisLogger.h"

namespace Quillmere::Scripts::Util {

void DebugButton::Read(Field fields) {
    fields("button", _button);
    fields("description", _description);
}

void DebugButton::Init(std::string caption, Action action) {
    SetDescription(std::move(caption));
    ResetOnClick(std::move(action));
}

void DebugButton::SetDescription(std::string caption) {
    // Looked up only when Read has left the field empty, and then kept.
    if (!_description) _description = Owner().Child("Text").Require<Label>();
    _description->text = std::move(caption);
}

void DebugButton::ResetOnClick(Action action) {
    if (!_button) _button = Owner().Require<Button>();
    // Drops every listener of the button, including those added elsewhere.
    _button->OnClick.Clear();
    _button->OnClick += std::move(action);
}

void DebugInputPanel::Read(Field fields) {
    fields.Require("inputField", _inputField);
    fields.Require("description", _description);
    fields.Require("closeButton", _closeButton);
}

void DebugInputPanel::Start() {
    _closeButton->OnClick += {this, &DebugInputPanel::Close};
}

void DebugInputPanel::Open(std::string prompt, Delegate<const std::string&> callback) {
    _description->text = std::move(prompt);
    _inputField->SetText("");
    _inputField->OnEndEdit += {this, [this, callback](const std::string& text) {
                                   // Pressing the close button ends the editing too, but finishes no entry.
                                   if (Input::PointerDown()) return;
                                   // The callback runs while the panel is still open. If it opened
                                   // the panel again, the Close() after it would drop the new
                                   // listener and hide the panel.
                                   callback(text);
                                   Close();
                               }};
    Owner().SetActive(true);
}

void DebugInputPanel::Close() {
    // Without this, the next Open would add a second listener and the old callback would run as
    // well.
    _inputField->OnEndEdit.Clear();
    Owner().SetActive(false);
}

void DebugConsole::Expose(Bindings& bindings) {
    bindings.Handler("Open", [this] { _input->Open("Command", &Run); });
}

void DebugConsole::Run(const std::string& line) {
    if (ConsoleCommands::Execute(line)) return;
    // Execute also returns false for an empty line and for arguments that do not fit, so these
    // list the commands too.
    for (const auto& [name, command] : ConsoleCommands::All()) Log::Info(name + ": " + command.description);
}

void InitDebug::InitAnalysisLog() {
    auto& logger = Zelkor::Analysis::Log::AnalysisLogger::Instance();
    // The level is held both by the AnalysisLogger and by the Logger inside it, so both are set.
    logger.LogLevel = logger.Logger.LogLevel = Zelkor::Core::Log::LogLevel::All;
}

}  // namespace Quillmere::Scripts::Util
