/*
 * Bakes models and dioramas from short texts and checks the meshes, templates, documents and
 * timelines that come out. The fixture writes the shared shape files and a source into an input
 * folder, bakes, and mounts the output, so each test loads its results as a game would. Shapes are
 * judged by measured volume and bounds, movement by instantiating a model and letting time pass,
 * and mistakes by the problem that the bake reports.
 */
#include <numbers>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"
#include "Support/Support.h"
#include "bake/Baker.h"

namespace Bake {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Pi = std::numbers::pi_v<float>;

// Prints the actual vector, which would otherwise be hard to read in a failure.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.03f;
}

class Modelling : public testing::Test {
protected:
    Modelling() {
        RegisterRenderComponents();
        RegisterAnimationComponents();
        // Every bake in these tests can draw on these shared files, and they have to be in the
        // input folder before the first Run.
        for (const char* file : {"common/Diorama.json", "common/DioramaEffects.json"})
            Put(file, Assets::ReadFile(file));
        // Defines the colour names that the models below use. Without it "red" would be as unknown
        // as "redd".
        Put("models/Props.shapes", "let red=#F00 blue=#00F");
        Assets::Mount(_out);
    }

    void Put(const std::string& file, std::string_view text) {
        RealFiles().CreateFolders((_in / file).parent_path());
        RealFiles().WriteAll(_in / file, text);
    }

    // Returns the problems found. Files put there earlier stay in the input folder and are baked
    // along.
    std::vector<std::string> Run(const std::string& file, std::string_view text) {
        Put(file, text);
        return BakeAll(_in, _out, AllBakers());
    }

    std::shared_ptr<const Mesh> MeshOf(std::string_view text) {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_THAT(Run("A.model", text), ElementsAre());
        return Mesh::Load("A/0");
    }

    const Path _in = Testing::DataFolder() / "in";
    const Path _out = Testing::DataFolder() / "out";
};

// Taken about a far point, the sum is the volume only if the surface is closed and wound one way throughout.
TEST_F(Modelling, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes come from plain geometry. A cube of 2 rounded by 1 is a ball of radius 1.
    // Tapered by half it has faces of 4 and 1, so 2 / 3 * (4 + 1 + 2) = 14 / 3. The lathe stacks
    // discs of radius 2 and 1, 4 Pi + Pi. The tube is a cylinder of Pi with two half balls that
    // add Pi / 6. Two mirrors and a ring of three turn one box into 12.
    const std::pair<const char*, float> cases[] = {
        {"box 1,2,3 red", 6},
        {"box 2 r=1 red", 4 * Pi / 3},
        {"box 2 taper=.5 red|blue stripes=5", 14.f / 3},
        {"ball 1,2,1 red>blue>red", 8 * Pi / 3},
        {"dome 1 red|blue along=around stripes=6", 2 * Pi / 3},
        {"cyl 1,2 red s=-1,1,1", 2 * Pi},
        {"cone 1,3 red", Pi},
        {"torus 2,.5 red", Pi * Pi},
        {"lathe 0,0 2,0 2,1 1,1 1,2 0,2 red", 5 * Pi},
        {"slab 1 0,0 0,3 1,3 1,1 3,1 3,0 red", 5},
        {"plate 2 0,1.45 .95,.05 .84,.05 0,1.31 sym red", 2 * (0.95f * 1.4f - 0.84f * 1.26f)},
        {"tube .5 0,0,0 0,4,0 red", Pi + Pi / 6},
        {"g mirror mirrorz { box 1 red @2,2 ring=3,1 }", 12},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto mesh = MeshOf(text);
        double volume = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            // Moving every corner by the same offset leaves a closed surface's volume unchanged,
            // while a hole or a flipped triangle would show.
            const auto corner = [&](int n) { return mesh->vertices[mesh->indices[i + n]].position - Vec3(7, 9, 11); };
            const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // The signed volume of the tetrahedron between the triangle and the origin. Parts
            // outside the shape cancel out in the sum.
            volume += glm::dot(corner(0), area) / 6;
            const auto& normal = mesh->vertices[mesh->indices[i]].normal;
            // The stored normal must point to the side that the winding faces. A slightly negative
            // product is let through.
            ASSERT_GT(glm::dot(area, Vec3(normal[0], normal[1], normal[2])), -0.1f);
        }
        // Round shapes are built of flat faces and only come close to the exact volume, hence the
        // 5 percent.
        EXPECT_NEAR(volume, expected, 0.05f * expected);
    }
}

TEST_F(Modelling, PropsTakeValuesAndCopiesTakeTurnsAtColours) {
    const auto mesh = MeshOf(R"(
        prop post c=#0F0 h=1 { box 1,h,1 c|#FFF }  // The upper half is white.
        post red,blue (i+1)*2 @1,0 row=2,3)");
    // The copies count i from 0, so their heights are 2 and 4, and they stand at x = 1 and x = 4.
    // With boxes 1 wide that spans 0.5 to 4.5.
    EXPECT_THAT(mesh->min, IsNear(Vec3(0.5f, 0, -0.5f)));
    EXPECT_THAT(mesh->max, IsNear(Vec3(4.5f, 4, 0.5f)));
    for (const auto& vertex : mesh->vertices) {
        const bool second = vertex.position.x > 2;
        // Measured from the middle of the post, at 1 for the first and 2 for the second. Vertices
        // right on the seam may have either colour and are passed over.
        const float above = vertex.position.y - (second ? 2 : 1);
        if (above > 0.01f) ASSERT_THAT(vertex.color, ElementsAre(255, 255, 255));
        if (above < -0.01f) ASSERT_THAT(vertex.color, ElementsAre(second ? 0 : 255, 0, second ? 255 : 0));
    }
}

TEST_F(Modelling, PartsMoveAboutTheirOwnOriginsAndMirrorImagesMoveOppositely) {
    ASSERT_THAT(Run("A.model", R"(
        part Wing @1,2,0 rz=90 mirror spin=4 { ball 1 red }
        part Dog { part Tail @0,1 { ball 1 red }; clip Rest 1; clip Jump 2 on=show { y Tail 1:3 } })"),
                ElementsAre());
    GameObject& model = Assets::Load<Template>("A")->Instantiate();
    // The trigger starts Jump, so it has to be set before time runs.
    model.Child("Dog Mount/Dog").Require<Animator>().SetTrigger("show");
    Testing::RunSeconds(1);
    // With spin=4 one second is a quarter turn, which takes (0, 1, 1) to (1, 1, 0). The tilt of 90
    // makes that (-1, 1, 0), and the origin at (1, 2, 0) brings it to (0, 3, 0).
    EXPECT_THAT(model.Child("Wing Mount/Wing").transform.ToWorld({0, 1, 1}), IsNear(Vec3(0, 3, 0)));
    // The mirror image stands at (-1, 2, 0) and both turns and tilts the other way: (0, 2, 1)
    // becomes (-1, 2, 0), then (2, 1, 0), and ends at (1, 3, 0).
    EXPECT_THAT(model.Child("Wing 2 Mount/Wing 2").transform.ToWorld({0, 2, 1}), IsNear(Vec3(1, 3, 0)));
    const Transform& tail = model.Child("Dog Mount/Dog/Tail Mount/Tail").transform;
    // One second into Jump the tail is at its key of 3. Two seconds later the clip of 2 is over
    // and the tail is back at height 0.
    EXPECT_THAT(tail.Position(), IsNear(Vec3(0, 3, 1)));
    Testing::RunSeconds(2);
    EXPECT_THAT(tail.Position(), IsNear(Vec3(0, 0, 1)));
}

TEST_F(Modelling, ADioramaGetsItsRecordItsWalkAndItemsThatKeepTheirShadows) {
    ASSERT_THAT(Run("Isle.diorama", R"(
        diorama 3; walk 1,0 0,1 -1,0
        terrain { disc 3 blue }
        item Globe 2 @1,2 { ball 1 red y=1; as Special })"),
                ElementsAre());
    // The terrain takes id 0 with no stars, so the first item of the text gets id 1.
    EXPECT_EQ(Assets::LoadDocument("Isle/Data")->root["itemModels"], Json::parse(R"([
        {"id": 0, "name": "Terrain", "stars": 0, "type": "Terrain"},
        {"id": 1, "name": "Globe", "stars": 2, "type": "Normal"}])"));

    const Json model = Assets::LoadDocument("Isle")->root["children"]["Globe"]["children"]["Model"];
    // "as Special" puts that component where SubItemModel would have been.
    EXPECT_TRUE(model.contains("Special") && model.contains("ModelSetGray") && !model.contains("SubItemModel"));
    const auto globe = Mesh::Load(model["MeshRenderer"]["mesh"]);
    // Between a quarter and a half of the indices must lie beyond the drawn ones, so they are kept
    // in the mesh but not drawn.
    EXPECT_THAT(static_cast<float>(globe->drawnIndices) / globe->indices.size(),
                AllOf(testing::Gt(0.5f), testing::Lt(0.75f)));

    const auto walk = Assets::Load<Timeline>("Isle/Walk");
    const auto& tracks = walk->outputs.at(1).clip->tracks;
    // The path is closed: at its full length the walker is back at the first point, 1,0.
    EXPECT_THAT(Vec3(tracks.at(0).Sample(walk->length)), IsNear(Vec3(1, 0, 0)));
    const float middle = walk->length / 3;
    // The direction of travel, taken from two positions just before and after the moment.
    const Vec3 way = glm::normalize(tracks[0].Sample(middle + 0.1f) - tracks[0].Sample(middle - 0.1f));
    // The walker's front is -Z. A cosine above 0.95 allows about 18 degrees between where it looks
    // and where it goes.
    EXPECT_GT(glm::dot(FromEuler(tracks.at(1).Sample(middle)) * Vec3(0, 0, -1), way), 0.95f);
    EXPECT_EQ(walk->outputs.at(2).signals.at(0).time, walk->length);
}

TEST_F(Modelling, MistakesNameTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"bx 1 red", "no such shape"},
        {"box 1", "no colour"},
        {"box 1 redd", "\"redd\" is not a known name"},
        {"box 1 red size=2", "\"size=2\" does not belong"},
        {"box 1, 2, 3 red", "cannot make sense"},
        {"box 1/0 red", "cannot make sense"},
        {"cyl 1 red", "expected 2 numbers"},
        {"ball 0 red", "no size"},
        {"slab 1 0,0 0,0 1,1 red", "the same"},
        {"slab 1 0,0 3,3 3,0 0,2 red", "crosses itself"},
        {"g { box 1 red", "never closed"},
        {"prop a { a }; a", "nested too deeply"},
        {"part A { clip B 1 { y C 0:1 } }", "no part \"C\""},
        {"item A 1 { box 1 red }", "terrain"},
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT(Run("A.diorama", std::string("diorama 1\n") + text),
                    ElementsAre(AllOf(HasSubstr("A.diorama"), HasSubstr("line 2"), HasSubstr(problem))))
            << text;
    }
}

TEST_F(Modelling, ADamagedMeshIsRefused) {
    const std::string whole = MeshOf("box 1 red")->Serialize();
    EXPECT_THROW(MeshData::Parse(whole.substr(0, whole.size() - 1), "A"), AssetError);
    // The length is right here and only the last four bytes differ, so a check of the size alone
    // would not refuse it.
    EXPECT_THROW(MeshData::Parse(whole.substr(0, whole.size() - 4) + "\xFF\xFF\xFF\x7F", "A"), AssetError);
}

}  // namespace
}  // namespace Bake
