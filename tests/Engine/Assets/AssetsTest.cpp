/*
 * Writes small JSON assets and loads them into a sample type, to pin down how references,
 * overrides, errors and cached objects behave. Assets written by a test refer to each other by
 * name, and the same type serves good and bad input. The last test covers resources, where a
 * missing one gives null instead of an exception.
 */
#include "Engine/Assets/Assets.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

struct Tuning {
    // Only speed must be there. The other fields keep their initial values when the JSON leaves
    // them out.
    void Read(Field fields) {
        fields.Require("speed", speed);
        fields("tint", tint);
        fields("path", path);
        fields("next", next);
    }

    int speed = 0;
    Color tint;
    std::vector<Vec3> path;
    std::shared_ptr<const Tuning> next;
};

TEST(Assets, ReferencesAreResolvedAndOverridden) {
    WriteAsset("shared.json", R"({
        "red": "#F00",  // A comment.
        "slow": {"speed": 1, "tint": {"$ref": "#red"}, "path": [[1, 2], 3], "next": "nowhere"},
        "alias": {"$ref": "#slow"}
    })");
    // Members beside $ref replace those of the target, so speed is 9 and not 1. The null also
    // keeps "nowhere", which does not exist, from being loaded. The path is reached through the
    // alias, a reference to a reference.
    WriteAsset("catalog/Fast.json",
               R"({"$ref": "shared#slow", "speed": 9, "next": null, "path": {"$ref": "shared#alias/path"}})");

    const auto tuning = Catalog::Load<Tuning>("Fast");

    EXPECT_EQ(tuning->speed, 9);
    EXPECT_EQ(tuning->tint, Color::Hex(0xFF0000));
    // A lone number fills all three components, and a missing z is 0.
    EXPECT_THAT(tuning->path, testing::ElementsAre(Vec3(1, 2, 0), Vec3(3)));
    EXPECT_FALSE(tuning->next);
    // Shared pointers compare by address, so both ways of loading must give the very same object.
    EXPECT_EQ(Await(Catalog::LoadAsync<Tuning>("Fast")), tuning);
}

TEST(Assets, AMistakeNamesTheFileAndTheField) {
    // The expected text begins with the path to the faulty value, with elements counted from 0:
    // path/1/1 is the "x".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"speed": 1,)", "parse error at line 1"},
        {R"({})", "\"speed\" is missing"},
        {R"({"speed": 1.5})", "speed: expected a whole number"},
        {R"({"speed": 1, "tnit": "#FFF"})", "tnit: unknown field"},
        {R"({"speed": 1, "path": [[0, 0], [0, "x"]]})", "path/1/1: expected a number"},
        {R"({"speed": 1, "next": "nowhere"})", "next: nowhere.json: no such asset"},
        {R"({"speed": {"$ref": "#pace"}})", "$ref: \"#pace\" does not exist"},
        {R"({"speed": {"$ref": "#speed"}})", "$ref: \"#speed\" leads back to itself"},
    };
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string name = "bad" + std::to_string(++number);
        WriteAsset(name + ".json", json);
        EXPECT_THAT([&] { Assets::Load<Tuning>(name); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(name + ".json: " + message)));
    }

    // An asset that needs itself must end in an error and not in endless recursion.
    WriteAsset("loop.json", R"({"speed": 1, "next": "loop"})");
    EXPECT_THROW(Assets::Load<Tuning>("loop"), AssetError);
}

TEST(Assets, AMissingResourceIsNullAndARequestEndsInALaterFrame) {
    WriteAsset("resources/Notes/Hello.txt", "hello");
    EXPECT_FALSE(Resources::Load<TextAsset>("Notes/Hell"));

    const auto request = Resources::LoadAsync<TextAsset>("Notes/Hello");
    EXPECT_FALSE(request->IsDone());
    // The file was there at the time of the call, yet the request is done only after a frame.
    RunFrames();
    EXPECT_EQ(std::any_cast<std::shared_ptr<const TextAsset>>(request->asset)->text, "hello");
}

}  // namespace
}  // namespace Engine
