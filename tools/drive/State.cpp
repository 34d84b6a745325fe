/*
 * Takes a snapshot of the running game and answers questions about it. Observe collects the scene,
 * the open panels, the tappable buttons, the visible labels and the level from the live engine and
 * game objects, and copies them into strings, numbers and window points. The finders and ToJson
 * then read that copy alone, so their answers describe the moment of the look, however far the
 * game has gone on since. Positions pass through the Display given to Observe.
 */
#include "drive/State.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Foreground.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Logic/GameMain/GameController.h"

namespace Drive {
namespace {

using namespace Engine;

std::vector<std::string> ObservePanels() {
    using namespace Quillmere::Scripts;
    std::vector<std::string> panels;
    // Looking must not be what brings the manager to life.
    if (!GameObject::FindOfType<BasePanel>(Search::IncludeInactive)) return panels;
    for (const Ref<BasePanel>& panel : UIManager::Instance().AllPanelStack()) {
        if (panel) panels.push_back(EnumName(panel->Type()));
    }
    return panels;
}

std::vector<State::Button> ObserveButtons(const Display& display) {
    std::vector<State::Button> buttons;
    for (const auto& target : EventSystem::TapTargets()) {
        buttons.push_back({target.object->FullPath(), display.ToWindow(target.screenPoint)});
    }
    return buttons;
}

std::vector<State::Text> ObserveTexts() {
    std::vector<State::Text> texts;
    for (const auto& root : GameObject::Roots()) {
        for (Label* label : root->GetComponentsInChildren<Label>()) {
            // Labels that are not showing are left out, so HasText and UnfitTexts judge only what
            // is on view.
            if (label->IsShowing()) texts.push_back({label->text, label->Overflows(), label->MissingGlyphs()});
        }
    }
    return texts;
}

std::optional<State::Level> ObserveLevel(const Display& display) {
    using Quillmere::Scripts::GameController;
    const GameController* game = GameController::Instance.Get();
    // A controller without bolts counts as no level, so a level in the snapshot has at least one
    // bolt to tap.
    if (!game || game->Bolts().empty()) return std::nullopt;

    State::Level level{.number = GameController::LevelIndex(),
                       .mode = EnumName(GameController::LevelMode()),
                       .state = EnumName(game->CurrentState()),
                       .height = GameController::MaxSize};
    for (const auto& bolt : game->Bolts()) {
        // The centre of the hit box goes from the world through the main camera to the screen, and
        // from there to the window, where taps are given.
        const Vec2 screen = Camera::Main()->WorldToScreen({bolt->HitBox().Center(), 0});
        level.bolts.push_back({bolt->GetSituationString('*'), display.ToWindow(screen)});
    }
    return level;
}

Json WithPoint(Json object, Vec2 point) {
    // Only the JSON is rounded, halves away from zero: 12.5 becomes 13. The snapshot itself keeps
    // the fraction.
    object["x"] = std::lround(point.x);
    object["y"] = std::lround(point.y);
    return object;
}

Json LevelToJson(const State::Level& level) {
    Json bolts = Json::array();
    for (const auto& bolt : level.bolts) bolts.push_back(WithPoint({{"slots", bolt.slots}}, bolt.point));
    return {{"number", level.number},
            {"mode", level.mode},
            {"state", level.state},
            {"height", level.height},
            {"bolts", bolts}};
}

}  // namespace

State State::Observe(const Display& display) {
    return {
        .scene = SceneManager::ActiveScene(),
        .panels = ObservePanels(),
        .ad = Foreground::CoveredBy(),
        .errors = Log::ErrorCount(),
        .buttons = ObserveButtons(display),
        .texts = ObserveTexts(),
        .level = ObserveLevel(display),
    };
}

const State::Button* State::FindButton(std::string_view name) const {
    // The slash makes the match begin at a whole name: "nextButton" fits
    // "Victory(Clone)/nextButton" but not "Victory(Clone)/bignextButton".
    const std::string ending = fmt::format("/{}", name);
    const Button* found = nullptr;
    for (const Button& button : buttons) {
        if (button.path != name && !button.path.ends_with(ending)) continue;
        // The search goes on after the first match, since only a second one shows that the name is
        // ambiguous. Two buttons with the very same path count as two.
        if (found) {
            throw std::invalid_argument(fmt::format(R"("{}" is both {} and {})", name, found->path, button.path));
        }
        found = &button;
    }
    return found;
}

bool State::HasText(std::string_view text) const {
    return std::ranges::find(texts, text, &Text::text) != texts.end();
}

std::vector<std::string> State::UnfitTexts() const {
    std::vector<std::string> unfit;
    for (const Text& text : texts) {
        if (text.overflows || text.missingGlyphs > 0) unfit.push_back(text.text);
    }
    return unfit;
}

bool State::HasPanel(std::string_view panel) const {
    return std::ranges::find(panels, panel) != panels.end();
}

Json State::ToJson() const {
    Json buttonList = Json::array();
    for (const Button& button : buttons) buttonList.push_back(WithPoint({{"path", button.path}}, button.point));
    Json textList = Json::array();
    for (const Text& text : texts) {
        textList.push_back({{"text", text.text}, {"overflows", text.overflows}, {"missingGlyphs", text.missingGlyphs}});
    }
    // Without an ad or a level the key stays and holds null, so a reader finds the same keys in
    // each answer.
    return {
        {"scene", scene},
        {"panels", panels},
        {"ad", ad ? Json(*ad) : Json()},
        {"errors", errors},
        {"buttons", buttonList},
        {"texts", textList},
        {"level", level ? LevelToJson(*level) : Json()},
    };
}

}  // namespace Drive
