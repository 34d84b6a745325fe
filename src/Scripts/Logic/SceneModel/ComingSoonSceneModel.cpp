/*
 * Keeps a text bubble bobbing over the diorama: a tween moves one number, and Update adds it to
 * the bubble's resting position in each frame. The text is written at the start and again at each
 * language change.
 */
#include "Scripts/Logic/SceneModel/ComingSoonSceneModel.h"

#include "Languages/Library/GlobalState.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::Logic::SceneModel {

void ComingSoonSceneModel::Read(Field fields) {
    BaseSceneModel::Read(fields);
    fields.Require("popover", popover);
    fields.Require("text", text);
    fields("rotate", rotate);
}

void ComingSoonSceneModel::OnInit(std::shared_ptr<SceneModelData> data) {
    BaseSceneModel::OnInit(std::move(data));
    UpdateText();
    _languageChange =
        Languages::Library::GlobalState::Instance().OnLocalLanguageChangedEvent.Connect([this](auto) { UpdateText(); });
    // The bobbing is added to this fixed position; added to the current one, it would pile up
    // frame by frame.
    _rawPosition = popover->transform.localPosition;
    Breathe(*this, _breathValue);
}

void ComingSoonSceneModel::UpdateText() {
    // Without a translation only the dots are shown.
    text->text = LocaleUtil::GetLocalText("SceneModel_Name_0").value_or("") + "...";
}

void ComingSoonSceneModel::Update() {
    popover->transform.localPosition = _rawPosition + Vec3(0, _breathValue, 0);
    popover->transform.SetRotation(FromEuler(rotate));
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
