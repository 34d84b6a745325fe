/*
 * Runs a script's statements and grows a tree of parts from them. Each statement of a block is
 * offered to the caller's extension, then to RunSetting, and at last to Run, which works out its
 * copies and hands them to RunCopy. That adds a shape, opens a part or runs a prop, then goes back
 * to RunBlock for the statement's body. A place is copied on the way down, so transform and coat
 * affect what is inside a statement and not what follows it, while the part and scope it points to
 * are shared.
 */
#include "bake/Model/Builder.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/Model/Shapes.h"

namespace Bake::Model {
namespace {

// Each level of Run adds one to the depth, so a prop that uses itself ends in an error and not in
// a stack overflow.
constexpr int MaxDepth = 48;
// The limit for one repeat; places and mirrors multiply it.
constexpr int MaxCopies = 500;

Mat4 Move(Vec3 by) {
    return glm::translate(Mat4(1), by);
}

Mat4 Rotate(Vec3 degrees) {
    return glm::mat4_cast(Engine::FromEuler(degrees));
}

Mat4 Scale(Vec3 by) {
    return glm::scale(Mat4(1), by);
}

// The side of a cube of the same volume: scaling by (2, 2, 2) and by (1, 1, 8) both give 2.
// Mirroring makes the determinant negative, hence the absolute value.
float Magnification(const Mat4& transform) {
    return std::cbrt(std::abs(glm::determinant(transform)));
}

// From a statement's own words, so that editing one line does not reshuffle the others.
std::uint32_t SeedOf(const Statement& statement, Scope& scope) {
    // Run sets "seed" for each copy, so the same words inside two copies can still come out
    // differently.
    const Value* outer = scope.Find("seed");
    auto seed = static_cast<std::uint32_t>(outer ? std::abs(outer->At(0)) : 0);
    for (const std::string& word : statement.arguments) {
        for (const char letter : word) seed = (seed ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    return seed;
}

// Checks the range before the cast, then drops the fraction: 2.9 makes 2 copies.
int CountOf(const Value& repeat) {
    const float count = repeat.At(0);
    if (count < 1 || count > MaxCopies) throw ScriptError(fmt::format("a repeat makes 1 to {} copies", MaxCopies));
    return static_cast<int>(count);
}

// Takes the one repeat that a statement may have, and gives each copy's offset.
std::vector<Mat4> TakeRepeat(Arguments& arguments, Scope& scope) {
    std::vector<Mat4> copies;
    const auto ring = [&](const Value& value, Vec3 axis, Vec3 out) {
        const int count = CountOf(value);
        // A full circle divides by the count, so that the last copy does not land on the first: 4
        // copies stand at 0, 90, 180 and 270. A partial arc includes both ends and is centred: 4
        // copies over 90 degrees stand at -45, -15, 15 and 45. The maximum avoids a division by
        // zero for a single copy.
        const float arc = value.At(2, 360), step = arc == 360 ? arc / count : arc / std::max(count - 1, 1);
        for (int i = 0; i < count; ++i) {
            // Moves out first and turns afterwards, so each copy is turned along with the ring.
            copies.push_back(Rotate(axis * (step * i - (arc == 360 ? 0 : arc / 2))) * Move(out * value.At(1, 0)));
        }
    };
    if (const auto flat = arguments.Option("ring")) {
        ring(*flat, {0, 1, 0}, {0, 0, -1});
    } else if (const auto upright = arguments.Option("ringz")) {
        ring(*upright, {0, 0, 1}, {0, 1, 0});
    } else if (const auto row = arguments.Option("row")) {
        // The row starts at the statement's own position and is not centred: 3 copies with a step
        // of 2 stand at 0, 2 and 4.
        const Vec3 step(row->At(1), row->At(2, 0), row->At(3, 0));
        for (int i = 0; i < CountOf(*row); ++i) copies.push_back(Move(step * static_cast<float>(i)));
    } else if (const auto scatter = arguments.Option("scatter")) {
        // A sunflower's spiral, a little shaken, is even without looking planned.
        const Vec3 radii(scatter->At(1), 0, scatter->At(2, scatter->At(1)));
        // The square root gives each copy an equal share of the area. For 4 copies the distances
        // are about 0.35, 0.61, 0.79 and 0.94 of the radius, so the centres stay inside it.
        for (int i = 0, count = CountOf(*scatter); i < count; ++i) {
            const float angle = 2.4f * i + scope.Random() * 0.7f, out = std::sqrt((i + 0.5f) / count);
            copies.push_back(Move(radii * out * Vec3(std::cos(angle), 0, std::sin(angle))));
        }
    } else {
        copies.emplace_back(1);
    }
    return copies;
}

// Takes a copy's own shift, turn and size.
Mat4 TakePose(Arguments& arguments, Scope& scope) {
    const Vec3 shift{arguments.Number("x", 0), arguments.Number("y", 0), arguments.Number("z", 0)};
    Vec3 turn{arguments.Number("rx", 0), arguments.Number("ry", 0), arguments.Number("rz", 0)};
    Vec3 size = arguments.Option("s").value_or(Value{{1}}).AsVec3();
    // Adds a random turn about the upright axis and scales evenly: at 0.2, a draw of 0.75 gives 1
    // + 0.2 * 0.5 = 1.1. Nothing is drawn without the option.
    if (const auto vary = arguments.Option("vary")) {
        turn.y += 360 * scope.Random();
        size *= 1 + vary->At(0) * (2 * scope.Random() - 1);
    }
    // Read from the right: size, then turn, then shift, so the shift is neither turned nor scaled.
    return Move(shift) * Rotate(turn) * Scale(size);
}

// The `key=value`s as a component's fields.
Json TakeFields(Arguments& arguments, Scope& scope) {
    Json fields = Json::object();
    // The order of the attempts matters. A text with a leading & is kept as it is, then anything
    // that parses as JSON is taken literally, and what remains is evaluated as a script
    // expression.
    for (const auto& [key, text] : arguments.Pairs()) {
        if (text.starts_with('&')) {
            fields[key] = text;
        } else if (Json json = Json::parse(text, nullptr, false); !json.is_discarded()) {
            fields[key] = std::move(json);
        } else if (const Value value = scope.Evaluate(text); value.IsPaint()) {
            fields[key] = ToJson(value.AsColor());
        } else {
            for (const float number : value.numbers) fields[key].push_back(ToJson(number));
            // Replaces the array of one that the loop has just built with the plain number.
            if (value.numbers.size() == 1) fields[key] = ToJson(value.At(0));
        }
    }
    return fields;
}

}  // namespace

// Counts the children with the same plain name, so a second "Leg" gets the unique name "Leg 2".
Part& Part::Add(const std::string& childName, const Mat4& childMount) {
    const auto namesakes = std::ranges::count(children, childName, &Part::name);
    return children.emplace_back(childName, namesakes ? fmt::format("{} {}", childName, namesakes + 1) : childName,
                                 childMount);
}

// Matches the plain name but builds paths from unique ones, so "Leg" finds "Leg 2" too. A nested
// result looks like "Arm Mount/Arm/Hand Mount/Hand".
std::vector<std::string> Part::PathsOf(const std::string& wanted) const {
    std::vector<std::string> paths;
    for (const Part& child : children) {
        const std::string path = fmt::format("{0} Mount/{0}", child.uniqueName);
        if (child.name == wanted) paths.push_back(path);
        for (const std::string& below : child.PathsOf(wanted)) paths.push_back(path + "/" + below);
    }
    return paths;
}

Surface Part::Assembled() const {
    Surface whole = surface;
    for (const Part& child : children) {
        // Loops are frozen at their start. The pose applies inside the mount, so a part moves in
        // its own space.
        const Pose pose = PoseAt(child.loops, 0);
        whole.Append(child.Assembled(), child.mount * Move(pose.position) * Rotate(pose.rotation) * Scale(pose.scale));
    }
    return whole;
}

// The shared props run first, so the source can use them or replace one by defining it again. The
// extension sees just the source's statements. Both files are read through the job and so count as
// inputs.
Part Builder::Build(const Extension& extension) {
    Part root;
    Scope globals(nullptr, 0);
    RunFile("models/Props.shapes", {&root, &globals}, {});
    RunFile(_job.Source(), {&root, &globals}, extension);
    return root;
}

void Builder::RunFile(const std::string& file, const Place& place, const Extension& extension) {
    RunBlock(ParseScript(_job.Read(file), file), place, extension);
}

// Acts as if the script had a "g" statement here. It skips RunBlock for that statement, so an
// error in its arguments reaches the caller as a ScriptError.
void Builder::RunGroup(std::vector<std::string> arguments, const std::vector<Statement>& body, const Place& place) {
    Run({.word = "g", .arguments = std::move(arguments), .body = body}, place);
}

void Builder::RunBlock(const std::vector<Statement>& block, const Place& place, const Extension& extension) {
    for (const Statement& statement : block) {
        try {
            // Inside the try, so that the error gets a file and line like the others.
            if (place.depth > MaxDepth) throw ScriptError("nested too deeply; does a prop use itself?");
            // The extension comes first and can take over a built-in word by returning true.
            if (!(extension && extension(statement, place)) && !RunSetting(statement, place)) Run(statement, place);
        } catch (const ScriptError& error) {
            throw Engine::AssetError(statement.file, fmt::format("line {}", statement.line),
                                     fmt::format("{}: {}", statement.word, error.what()));
        }
    }
}

// The statements that make nothing, but say something of the scope or of the part they are in.
bool Builder::RunSetting(const Statement& statement, const Place& place) {
    Part& part = *place.part;
    Arguments arguments(statement.arguments, *place.scope);
    const std::string& word = statement.word;
    if (word == "prop") {
        const std::string name = arguments.Name();
        // RunCopy looks for shapes before props, so such a prop could not be reached.
        if (IsShape(name)) throw ScriptError(fmt::format("\"{}\" is a shape's name", name));
        // Stores the statement without running it; the body runs at each use.
        _props[name] = statement;
        return true;
    }
    if (word == "clip") {
        // Paths are looked up at once, so a clip must follow the parts it moves. "." means the
        // part that holds the clip.
        AddState(part.states, statement, *place.scope, [&](const std::string& name) {
            const auto paths = name == "." ? std::vector<std::string>{""} : part.PathsOf(name);
            if (paths.empty()) throw ScriptError(fmt::format("no part \"{}\" comes before this clip", name));
            return paths;
        });
    } else if (word == "let") {
        // Each value is set before the next is evaluated, so a later one can use it, as can the
        // statements that follow in this scope.
        for (const auto& [name, text] : arguments.Pairs()) place.scope->Set(name, place.scope->Evaluate(text));
    } else if (word == "route") {
        const float period = place.scope->Evaluate(arguments.Name()).At(0);
        std::vector<Vec3> points;
        for (const Value& point : arguments.Values()) points.push_back(point.AsPoint());
        part.loops.push_back(Route(points, period));
    } else if (word == "with" || word == "as") {
        const std::string component = arguments.Name();
        part.keys[component] = TakeFields(arguments, *place.scope);
        // One "as" is enough; a later "with" does not undo it.
        part.recast |= word == "as";
    } else if (word == "sound") {
        const std::string clip = "catalog/Sound/" + arguments.Name();
        part.keys["AudioSource"] = {
            {"clip", clip}, {"loop", arguments.Flag("loop")}, {"volume", ToJson(arguments.Number("volume", 1))}};
    } else {
        return false;
    }
    // A clip's words are read by AddState from the statement itself, so here they would look left
    // over.
    if (word != "clip") arguments.RequireDone();
    // Runs after each setting, so the order does not matter. Loops from the part's own line count
    // too, as they are set before its body runs.
    if (!part.loops.empty() && !part.states.empty()) throw ScriptError("a part has either loops or clips");
    return true;
}

void Builder::Run(const Statement& statement, const Place& place) {
    Scope shared(place.scope, SeedOf(statement, *place.scope));
    Arguments arguments(statement.arguments, shared);

    std::vector<Mat4> mirrors{Mat4(1)};
    for (const auto& [flag, flip] : {std::pair("mirror", Vec3(-1, 1, 1)), {"mirrorz", Vec3(1, 1, -1)}}) {
        if (!arguments.Flag(flag)) continue;
        // Loops over a copy, because the list grows meanwhile. With both flags it ends up with
        // four: plain, flipped in x, flipped in z, and both.
        for (const Mat4& mirror : std::vector(mirrors)) mirrors.push_back(Scale(flip) * mirror);
    }
    std::vector<std::string> spots = arguments.Places();
    if (spots.empty()) spots.emplace_back("0,0");
    const std::vector<Mat4> repeat = TakeRepeat(arguments, shared);
    // Each place gets the whole repeat. With 2 places and a ring of 3 there are 6 copies, and copy
    // 4 takes place 4 / 3 = 1 and ring position 4 % 3 = 1.
    const std::size_t copies = spots.size() * repeat.size();

    for (std::size_t i = 0; i < copies; ++i) {
        // Drawn once per copy, outside the mirror loop, so that mirror images make the same random
        // choices as their original.
        const float seed = std::floor(shared.Random() * 1e6f);
        for (const Mat4& mirror : mirrors) {
            Scope scope(place.scope, static_cast<std::uint32_t>(seed));
            scope.Set("seed", {{seed}});
            // Left unset for a single copy, so that a statement inside a repeated group still sees
            // the group's "i".
            if (copies > 1) scope.Set("i", {{static_cast<float>(i)}});
            // The words left after mirrors, places and repeat are read afresh for each copy, so
            // their expressions see its own "i" and seed.
            Arguments own(arguments.Remaining(), scope);
            const Value spot = scope.Evaluate(spots[i / repeat.size()]);

            Place copy = place;
            copy.scope = &scope;
            // Applied from the right: the place's size, the copy's pose, its offset in the repeat,
            // the place, then the mirror. The mirror thus flips about the origin of the enclosing
            // space: a place at x = 2 is mirrored to -2.
            copy.transform *= mirror * Move(spot.AsPoint()) * repeat[i % repeat.size()] * TakePose(own, scope) *
                              Scale(Vec3(spot.At(3, 1)));
            ++copy.depth;
            RunCopy(statement, own, copy);
        }
    }
}

void Builder::RunCopy(const Statement& statement, Arguments& arguments, Place place) {
    const std::string& word = statement.word;
    // What is not mentioned keeps the coat of the enclosing statement. "shiny" wins over "matte",
    // and a number for "glow" wins over the flag.
    if (arguments.Flag("matte")) place.coat.gloss = 0;
    if (arguments.Flag("shiny")) place.coat.gloss = 0.6f;
    if (arguments.Flag("glow")) place.coat.glow = 1;
    place.coat.glow = std::clamp(arguments.Number("glow", place.coat.glow), 0.f, 1.f);

    const bool named = word == "part" || word == "fx";
    // A shape, group or prop with loops gets a part of its own, named after its word, because
    // loops belong to parts.
    if (std::vector<Loop> loops = TakeLoops(arguments); named || !loops.empty()) {
        place.part = &place.part->Add(named ? arguments.Name() : word, place.transform);
        place.part->loops = std::move(loops);
        if (arguments.Flag("off")) place.part->keys["active"] = false;
        // The mount now holds the transform, so the contents start from the identity. The size
        // moves into the scale, or shapes in an enlarged part would lose their detail.
        place.scale *= Magnification(std::exchange(place.transform, Mat4(1)));
    }

    if (IsShape(word)) {
        const Detail detail{place.scale * Magnification(place.transform)};
        place.part->surface.Append(MakeShape(word, arguments, place.coat, detail, place.scope->Random()),
                                   place.transform);
    } else if (word == "fx") {
        place.part->keys["$ref"] = "common/DioramaEffects#" + place.part->name;
        place.part->keys["ParticleSystem"] = TakeFields(arguments, *place.scope);
        arguments.RequireDone();
    } else if (word == "g" || word == "part") {
        for (const Value& value : arguments.Values()) {
            if (!value.IsPaint()) throw ScriptError("a position starts with @");
            // Becomes the paint for the body; if there are several, the last one stays.
            place.coat.paint = value.paint;
        }
    } else if (const auto prop = _props.find(word); prop != _props.end()) {
        // Passes a copy, as the body may define a prop of the same name and so overwrite the
        // stored statement while it runs.
        RunProp(Statement(prop->second), arguments, place);
    } else {
        throw ScriptError("there is no such shape or prop");
    }
    // What is inside any of them stands in its space.
    RunBlock(statement.body, place);
}

// Values without a key go to the first parameters of their kind, colour or number.
void Builder::RunProp(const Statement& prop, Arguments& arguments, const Place& place) {
    Arguments declared(prop.arguments, *place.scope);
    const auto parameters = declared.Pairs();
    std::vector<std::optional<Value>> given;
    // Named values are taken first, so that the loose ones can be gathered from what remains.
    for (const auto& [name, fallback] : parameters) given.push_back(arguments.Option(name));
    std::vector<Value> loose = arguments.Values();

    Scope scope(place.scope, 0);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Defaults are evaluated in the prop's scope, where a later one can use the parameters
        // before it. The default also decides the kind: with colour, height 2 and width 1
        // declared, the loose values 3 and blue set height to 3 and colour to blue, and width
        // stays 1.
        Value value = given[i] ? *given[i] : scope.Evaluate(parameters[i].second);
        const auto match = std::ranges::find(loose, value.IsPaint(), &Value::IsPaint);
        if (!given[i] && match != loose.end()) {
            value = *match;
            loose.erase(match);
        }
        scope.Set(parameters[i].first, value);
    }
    if (!loose.empty()) throw ScriptError("more values than the prop has parameters");
    Place inside = place;
    // The body sees the parameters, but keeps the transform, part and coat of the use. Statements
    // written beneath the use run later, from RunCopy, in the copy's own scope without them.
    inside.scope = &scope;
    RunBlock(prop.body, inside);
}

}  // namespace Bake::Model
