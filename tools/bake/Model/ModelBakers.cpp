/*
 * Bakes a plain model by building its part tree and passing it to the template writer. A diorama
 * goes the same way, but its own statements are caught while the Builder runs: settings fill the
 * record, and the terrain and items are built as separate parts and written at once. Their objects
 * wait in a shared set of children until the root is written, and are then merged into it. The
 * checks on the whole follow, and only then are the template finished and the record saved.
 */
#include "bake/Model/ModelBakers.h"

#include <fmt/format.h>

#include "bake/Model/TemplateWriter.h"

namespace Bake {
namespace Model {
namespace {

// Compared with the writer's count for the whole diorama, its items included.
constexpr int TriangleBudget = 60'000;
// In units per second: a round of 7 units takes 10 seconds, not counting the turns at its start
// and end.
constexpr float WalkSpeed = 0.7f;
// Within these a price bubble stays on every screen, and clear of the diorama's name.
constexpr Vec2 BubbleLimits{3.1f, 4.6f};

class Diorama {
public:
    // The eye comes from the shared template's shot, so that the placing of bubbles follows the
    // camera set there.
    explicit Diorama(Job& job)
        : _job(job),
          _writer(job),
          _builder(job),
          _eye(job.ReadDocument("common/Diorama.json").root.at("shot").at("position").get<std::array<float, 3>>()) {
        _record["name"] = std::filesystem::path(job.Stem()).filename().string();
    }

    void Bake() {
        // Words that Set does not know give false, which leaves the statement to the Builder.
        const Part root = _builder.Build([&](const Statement& statement, const Builder::Place& place) {
            if (statement.word != "terrain" && statement.word != "item") return Set(statement, *place.scope);
            AddItem(statement, place);
            return true;
        });
        Json object = _writer.Write(root, {});
        object["$ref"] = "common/Diorama#root";
        // The root's keys already hold another component here, so the usual one is set to null.
        if (root.recast) object["SceneModel"] = nullptr;
        if (!object.contains("children")) object["children"] = Json::object();
        // On equal names the diorama's own children replace those that the root's parts gave.
        object["children"].update(_children);

        Require(_record.contains("id"), "\"diorama ID\" is missing");
        // Two entries mean the terrain and one item, as AddItem lets nothing come before the
        // terrain. A recast root may do without them.
        Require(root.recast || _record["itemModels"].size() >= 2, "it needs a terrain and an item");
        Require(_writer.DrawnTriangles() <= TriangleBudget,
                fmt::format("{} triangles are more than {}", _writer.DrawnTriangles(), TriangleBudget));
        _writer.Finish(root, std::move(object));
        _job.Write(_job.Stem() + "/Data.json", _record.dump());
    }

private:
    // For problems of the diorama as a whole, which belong to no single statement.
    void Require(bool condition, const std::string& problem) const {
        if (!condition) throw Engine::AssetError(_job.Source(), "", problem);
    }

    Vec3 Eye() const { return {_eye[0], _eye[1], _eye[2]}; }

    // Handles the settings that belong to the scene and not to a shape. False is returned before
    // the check for leftover arguments, so an unknown word causes no error here.
    bool Set(const Statement& statement, Scope& scope) {
        const std::string& word = statement.word;
        Arguments arguments(statement.arguments, scope);
        // Each call takes the next argument, so the order of the calls is the order in the
        // language.
        const auto next = [&] { return scope.Evaluate(arguments.Name()); };
        if (word == "diorama") {
            _record["id"] = static_cast<int>(next().At(0));
        } else if (word == "backdrop") {
            _record["gradientOffset"] = ToJson(arguments.Number("offset", 0));
            for (const char* key : {"firstBackColor", "secondBackColor"}) _record[key] = ToJson(next().AsColor());
        } else if (word == "ambient") {
            for (const char* key : {"ambientSkyColor", "ambientEquatorColor", "ambientGroundColor"}) {
                _record["lightingData"][key] = ToJson(next().AsColor());
            }
        } else if (word == "sun") {
            Json& light = _children["Main Light"];
            light["Light"]["color"] = ToJson(next().AsColor());
            light["Light"]["intensity"] = ToJson(next().At(0));
            // The two angles are turns about x and y; there is none about z.
            if (const auto angles = arguments.Option("from")) light["rotation"] = ToJson(Vec3(angles->AsVec2(), 0));
        } else if (word == "walk") {
            AddCharacter(arguments.Values());
        } else {
            return false;
        }
        // A surplus argument is an error, so that a slip in the source does not go unnoticed.
        arguments.RequireDone();
        return true;
    }

    void AddCharacter(const std::vector<Value>& values) {
        std::vector<Vec3> points;
        for (const Value& value : values) points.push_back(value.AsPoint());
        // Fewer than three points throw in here, so points[0] below exists.
        const Json clip = WalkClip(points, WalkSpeed);
        const Json outputs{
            {{"state", "Walk"}}, {{"clip", clip}}, {{"signals", Json::array({{clip["length"], "End"}})}}};
        _job.Write(_job.Stem() + "/Walk.json", Json{{"length", clip["length"]}, {"outputs", outputs}}.dump());
        _record["characterData"] = {{"startPosition", ToJson(points[0])}, {"timelineAsset", _job.Stem() + "/Walk"}};
        // The empty entry adds the child without changes, and also keeps later items from taking
        // its name.
        _children["Character"] = Json::object();
    }

    // Builds the item in a part of its own, so that it can be measured before it is placed. The
    // place is a copy: only its part is redirected, while scope and coat carry over from where the
    // statement stands.
    void AddItem(const Statement& statement, Builder::Place place) {
        Json& items = _record["itemModels"];
        const bool terrain = statement.word == "terrain";
        // Refuses both an item while the list is empty and a terrain once it is not.
        if (terrain != items.empty()) throw ScriptError("there is one terrain, and it comes before the items");
        Arguments arguments(statement.arguments, *place.scope);
        const std::string name = terrain ? "Terrain" : arguments.Name();
        // Fractions are cut off, so 0.5 stars become 0 and are refused below.
        const int stars = terrain ? 0 : static_cast<int>(place.scope->Evaluate(arguments.Name()).At(0));
        if (!terrain && stars < 1) throw ScriptError("an item costs at least one star");
        // Children are kept by name, so a second one would replace the first.
        if (_children.contains(name)) throw ScriptError(fmt::format("the name \"{}\" is taken", name));
        const auto spots = arguments.Places();
        if (spots.size() > 1) throw ScriptError("an item stands in one place");
        const Vec3 position = spots.empty() ? Vec3(0) : place.scope->Evaluate(spots[0]).AsPoint();
        const auto bubble = arguments.Option("bubble");

        Part part;
        place.part = &part;
        // Name, stars, place and bubble are taken before this, so the group gets only what
        // remains.
        _builder.RunGroup(arguments.Remaining(), statement.body, place);
        const Surface whole = part.Assembled();
        if (whole.triangles.empty()) throw ScriptError("the item is empty");
        const Bounds bounds = whole.GetBounds();

        Json item{{"$ref", "common/Diorama#item"}, {"position", ToJson(position)}};
        // The offset is measured from the item's position, so that is subtracted after projecting.
        // A bubble given in the source replaces the computed spot.
        const Vec2 offset = (bubble ? OnBubblePlane(bubble->AsPoint()) : Above(whole, position)) - Vec2(position);
        item["SceneItemModel"]["popupOffset"] = {ToJson(offset.x), ToJson(offset.y)};
        // Every side is at least 0.8, so thin items can still be hit: 0.3 by 2 by 0.1 becomes 0.8
        // by 2 by 0.8.
        item["children"]["Box"]["BoxCollider"] = {{"center", ToJson(bounds.Center())},
                                                  {"size", ToJson(glm::max(bounds.Size(), 0.8f))}};
        // Positions are relative to the item, so the eyes are moved into its space as well.
        Json model = _writer.Write(part, {true, EyesFrom(position)});
        model["children"]["Stars"] = {{"$ref", "common/DioramaEffects#Stars"},
                                      {"position", ToJson(bounds.Center())},
                                      {"ParticleSystem", {{"extents", ToJson(bounds.Size() / 2.f)}}}};
        item["children"]["Model"] = std::move(model);
        _children[name] = std::move(item);
        // The id is the size before the entry is added: 0 for the terrain, 1 for the first item.
        items.push_back(
            {{"id", items.size()}, {"name", name}, {"stars", stars}, {"type", terrain ? "Terrain" : "Normal"}});
    }

    // The corners of where the camera gets to while the diorama swings, drops in or slides past.
    std::vector<Vec3> EyesFrom(Vec3 position) const {
        std::vector<Vec3> eyes;
        for (const Vec3 offset : {Vec3(-12, -3, 0), {12, -3, 0}, {-12, 4, 0}, {12, 4, 0}}) {
            eyes.push_back(Eye() + offset - position);
        }
        return eyes;
    }

    // Bubbles stand at z = 0, so they go where the line of sight to a point crosses that plane.
    Vec2 OnBubblePlane(Vec3 point) const { return glm::mix(Eye(), point, Eye().z / (Eye().z - point.z)); }

    Vec2 Above(const Surface& surface, Vec3 position) const {
        Bounds seen;
        // Each vertex is projected, since the outline seen by the camera depends on depth and the
        // bounds in space would not give it.
        for (const auto& vertex : surface.vertices) seen.Add({OnBubblePlane(position + vertex.position), 0});
        // A little into the outline, so that it points at the thing and not at what is behind it.
        const Vec2 tip(seen.Center().x, seen.max.y - 0.2f * seen.Size().y);
        // A tip at (3.5, 5) moves to (3.1, 4.6). There is no lower limit.
        return {std::clamp(tip.x, -BubbleLimits.x, BubbleLimits.x), std::min(tip.y, BubbleLimits.y)};
    }

    Job& _job;
    TemplateWriter _writer;
    Builder _builder;
    std::array<float, 3> _eye;
    Json _record{{"$ref", "common/Diorama#record"}, {"itemModels", Json::array()}};
    // Collected apart because the root's object does not exist until the Builder is done.
    Json _children = Json::object();
};

}  // namespace
}  // namespace Model

// Without an extension, only the Builder's own statements are understood.
void BakeModel(Job& job) {
    const Model::Part root = Model::Builder(job).Build();
    Model::TemplateWriter writer(job);
    writer.Finish(root, writer.Write(root, {}));
}

void BakeDiorama(Job& job) {
    Model::Diorama(job).Bake();
}

}  // namespace Bake
