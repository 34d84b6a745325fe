/*
 * Builds a scene from baked JSON documents: a camera with a two-coloured backdrop attached, and a
 * row object that holds the dioramas, stripped of the game's own components. Load keeps the latest
 * diorama's record and template in _record and _template; Build, ItemCount, BubbleOf and
 * WalkPoints read these, so they need a Load first. Build decides which items are shown and how,
 * Run moves them by stepping the frame loop, and Draw renders the result and waits until it is
 * finished.
 */
#include "diorama/Stage.h"

#include <cctype>
#include <set>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/QuadBatch.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/UI.h"

namespace Diorama {
namespace {

using namespace Engine;

constexpr float FrameSeconds = 1.f / 60;

class Backdrop final : public Renderer {
public:
    Backdrop() { sortingLayer = SortingLayer::Back; }

    void Draw(QuadBatch& batch) override {
        constexpr float Distance = 60;
        // Measured anew at each draw, so the quad still fills the view after the field of view has
        // changed, as it does for close-ups.
        const Vec2 half = batch.GetView().camera->ViewSize(Distance) / 2.f;
        Quad quad = Quad::Of({-half, half});
        for (Vec3& corner : quad.corners) corner.z = Distance;
        // One colour per corner: the first and last are the lower ones, which makes the gradient
        // run vertically.
        quad.colors = {bottom, top, top, bottom};
        batch.Add(quad);
    }

    Color top, bottom;
};

// Takes out the game's components, and the animation events that would call them.
void Strip(Json& object) {
    // Components that the engine provides itself. Any other member with a capital is removed, so
    // an engine component that a diorama newly uses must be added here.
    static const std::set<std::string> Kept{"Animator",       "AudioSource",  "Light",          "MeshRenderer",
                                            "ParticleSystem", "ShadowVolume", "SpriteRenderer", "WorldText"};
    for (auto member = object.begin(); member != object.end();) {
        // Components are told from plain members by their capital: "position" and "children" stay,
        // "Animator" is in the set, "SceneItemModel" goes. The cast is needed because isupper is
        // undefined for negative chars.
        const bool foreign = std::isupper(static_cast<unsigned char>(member.key()[0])) && !Kept.contains(member.key());
        // Erasing invalidates the iterator but returns the next one, so the loop steps on only
        // when the member stays.
        member = foreign ? object.erase(member) : std::next(member);
    }
    // Checked first because indexing a JSON object that isn't const would add the missing members.
    if (object.contains("/Animator/states"_json_pointer)) {
        for (Json& state : object["Animator"]["states"]) state.erase("events");
    }
    if (object.contains("children")) std::ranges::for_each(object["children"], Strip);
}

GameObject& Instantiate(const std::string& name, GameObject& parent) {
    // A copy, so that Strip leaves the document that Assets hands out with its game components.
    auto document = std::make_shared<Document>(*Assets::LoadDocument(name));
    Strip(document->root);
    return Template(name, document).Instantiate(&parent);
}

// A missing third number counts as 0, so [3, 4] becomes (3, 4, 0); fewer than two throw.
Vec3 ToVec3(const Json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.size() > 2 ? numbers[2].get<float>() : 0};
}

Color ToColor(const Json& text) {
    return Color::Parse(text.get<std::string>()).value();
}

}  // namespace

Stage::Stage(WindowSize size) : _window({.size = size, .offscreen = true}) {
    Screen::Set(_window.GetDisplay().Metrics());
    // Registered before Load instantiates templates, whose JSON refers to components by name.
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterUIComponents();

    const Json shot = Assets::LoadDocument("common/Diorama")->root.at("shot");
    GameObject& eye = GameObject::Create("Camera");
    eye.transform.localPosition = ToVec3(shot.at("position"));
    eye.transform.localRotation = FromEuler(ToVec3(shot.at("rotation")));
    _camera = eye.AddComponent<Camera>();
    _camera->main = true;
    _camera->orthographic = false;
    _camera->fieldOfView = 30;
    _camera->nearPlane = 5;
    // A child of the camera, so it turns along when a close-up turns the camera.
    _backdrop = GameObject::Create("Backdrop", &eye);
    _backdrop->AddComponent<Backdrop>();
    // A parent of their own lets Clear remove all dioramas at once and leave the camera and
    // backdrop.
    _row = GameObject::Create("Row");
}

void Stage::Load(const std::string& name, float x) {
    const std::string asset = Catalog::NameOf("SceneModel/" + name);
    _record = Assets::LoadDocument(asset + "/Data")->root;
    _template = Assets::LoadDocument(asset)->root;
    _diorama = Instantiate(asset, *_row);
    _diorama->transform.localPosition.x = x;
    // Reset first: the previous diorama may still stand in the row, and without this Build and
    // WalkPoints would use its character for a diorama that has none.
    _character = nullptr;
    if (GameObject* place = _diorama->FindChild("Character")) {
        _character = Instantiate(Catalog::NameOf("SceneModel/Character"), *place);
        _character->transform.localPosition = ToVec3(_record["characterData"]["startPosition"]);
    }

    const Json& lighting = _record["lightingData"];
    // There is one ambient light for the whole scene, so dioramas loaded earlier are lit by this
    // one's colours too.
    Ambient::Current() = {AmbientMode::ThreeColors, ToColor(lighting["ambientSkyColor"]),
                          ToColor(lighting["ambientEquatorColor"]), ToColor(lighting["ambientGroundColor"])};
    _backdrop->Require<Backdrop>().top = ToColor(_record["firstBackColor"]);
    _backdrop->Require<Backdrop>().bottom = ToColor(_record["secondBackColor"]);
    Build(ItemCount());
}

void Stage::Clear() {
    _row->DestroyImmediate();
    _row = GameObject::Create("Row");
}

// Goes by the records' ids, with the terrain as 0. With `items` 3, ids 0 to 3 are built, 4 is
// shown unbuilt, and those from 5 on are inactive. It can be called repeatedly, up or down, as it
// sets every item afresh.
void Stage::Build(int items) {
    for (const Json& record : _record["itemModels"]) {
        const bool built = record["id"] <= items;
        GameObject& item = _diorama->Child(record["name"].get<std::string>());
        item.SetActive(record["id"] <= items + 1);
        for (auto* renderer : item.GetComponentsInChildren<MeshRenderer>()) {
            // Built items need the null as well, since an earlier call may have left the unbuilt
            // material on them.
            renderer->material = built ? nullptr : Assets::Load<Material>("materials/Unbuilt");
        }
        for (auto* animator : item.GetComponentsInChildren<Animator>()) {
            // Starts the animation over, so that a state looks the same whatever was shown before
            // it. Unbuilt items stay disabled and stand still during Run.
            animator->Rebind();
            animator->SetEnabled(built);
        }
        for (auto* effect : item.GetComponentsInChildren<ParticleSystem>()) {
            // Removes particles left from the previous state. Only looping effects start again;
            // one that plays once stays silent.
            effect->Stop();
            effect->Clear();
            if (built && effect->loop) effect->Play();
        }
    }
    if (_character) _character->SetActive(items > 0);
}

void Stage::Run(float seconds) {
    // Rounds to whole frames of equal length: 1.7 s makes 102 steps, and less than half a frame
    // makes none.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) FrameLoop::Step(FrameSeconds);
}

Graphics::Statistics Stage::Draw() const {
    const Graphics::Statistics statistics = _window.Draw();
    // Waits for the graphics work to end, so that pixels can be read right after.
    Graphics::Finish();
    return statistics;
}

int Stage::ItemCount() const {
    // The terrain's record is not counted. The size is made signed before subtracting, since an
    // unsigned 0 - 1 would wrap; an empty list gives 0.
    return std::max(static_cast<int>(_record["itemModels"].size()) - 1, 0);
}

Vec3 Stage::BubbleOf(int item) const {
    // Read from the template rather than the live object, which Strip has relieved of its
    // SceneItemModel.
    const Json& object = _template["children"][_record["itemModels"][item]["name"].get<std::string>()];
    // The item's own depth is dropped and the offset supplies it: position (2, 3, 5) and offset
    // (0, 1, -4) give (2, 4, -4).
    return ToVec3(object["position"]) * Vec3(1, 1, 0) + ToVec3(object["SceneItemModel"]["popupOffset"]);
}

std::vector<Vec3> Stage::WalkPoints() const {
    std::vector<Vec3> points;
    if (!_character) return points;
    const auto walk = Assets::Load<Timeline>(_record["characterData"]["timelineAsset"].get<std::string>());
    const Clip::Track& position = walk->outputs.at(1).clip->tracks.at(0);
    // Every 0.2 s from the start, the end excluded: a walk of 0.9 s gives five points, the last at
    // 0.8 s.
    for (float time = 0; time < walk->length; time += 0.2f) points.emplace_back(position.Sample(time));
    return points;
}

}  // namespace Diorama
