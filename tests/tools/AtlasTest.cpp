/*
 * Bakes a small drawing into an atlas and checks the sprites that can be loaded from the result.
 * Each test writes an atlas description and an SVG into an input folder, bakes it into an output
 * folder mounted as assets, and gets back the list of problems, empty when all went well. Sprites
 * are judged by their bounds and by single texels read from the stored page, and mistakes by the
 * text of the one problem they cause.
 */
#include "Engine/Render/Sprite.h"
#include "Support/Support.h"
#include "bake/Baker.h"

namespace Bake {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Half-transparent red, in the upper right of a drawing of 100 by 80.
constexpr std::string_view Patch = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80">
    <rect x="60" y="10" width="40" height="20" fill="#FF0000" opacity="0.5"/></svg>)";

class AtlasBaking : public testing::Test {
protected:
    std::vector<std::string> Run(std::string_view atlas, std::string_view svg = Patch) {
        RealFiles().CreateFolders(_in / "art/Kit");
        RealFiles().WriteAll(_in / "art/Kit.atlas.json", atlas);
        RealFiles().WriteAll(_in / "art/Kit/Patch.svg", svg);
        Assets::Mount(_out);
        return BakeAll(_in, _out, AllBakers());
    }

    // The stored RGBA at a point of the drawing, measured from its top left.
    std::vector<int> Texel(const Sprite& sprite, Vec2 point) {
        // The drawing counts y downwards and the sprite upwards, hence the 1 - y. In a drawing of
        // 100 by 80 the point (60.5, 10.5) becomes (0.605, 0.86875).
        const Vec2 share(point.x / sprite.size.x, 1 - point.y / sprite.size.y);
        // The share of the whole drawing becomes a share of the trimmed content. A point outside
        // the content gives a share below 0 or above 1, and mix then carries on past the sprite's
        // uv into its padding.
        const Vec2 uv = glm::mix(sprite.uv.min, sprite.uv.max, (share - sprite.content.min) / sprite.content.Size());
        const glm::ivec2 at = uv * Vec2(sprite.texture->Size());
        const std::string page = RealFiles().ReadAll(_out / "art/Kit.0.pixels");
        // Four bytes to a texel, row after row. at() throws when the offset lies beyond the page,
        // and the bytes are copied into the vector before the page goes out of scope.
        const auto* texel =
            reinterpret_cast<const std::uint8_t*>(&page.at((at.y * sprite.texture->Size().x + at.x) * 4));
        return {texel, texel + 4};
    }

    const Path _in = Testing::DataFolder() / "in";
    const Path _out = Testing::DataFolder() / "out";
};

TEST_F(AtlasBaking, SpritesComeOutTrimmedPremultipliedAndPadded) {
    ASSERT_THAT(Run(R"({"pixelsPerUnit": 10, "sprites": {
        "Blue": {"source": "Patch", "replace": {"#FF0000": "#0000FF"}, "scale": 0.5, "pivot": [0, 1], "border": 8}}})"),
                ElementsAre());
    const auto patch = Assets::Load<Sprite>("Kit/Patch");
    // 100 by 80 at 10 pixels per unit is 10 by 8 units, spread evenly about a pivot in the middle.
    EXPECT_EQ(patch->Bounds(), (Rect{{-5, -4}, {5, 4}}));
    // The rectangle covers 40 of the 100 columns, which leaves room for a margin under one half.
    EXPECT_LT(patch->content.Size().x, 0.5f);
    // Half of 255 rounds to 128, and red is stored already multiplied by that alpha.
    EXPECT_THAT(Texel(*patch, {60.5f, 10.5f}), ElementsAre(128, 0, 0, 128));
    EXPECT_THAT(Texel(*patch, {59.5f, 10.5f}), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Texel(*patch, {60.5f, 9.5f}), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Texel(*patch, {103.5f, 20}), ElementsAre(128, 0, 0, 128)) << "a cut edge goes on into the padding";

    const auto blue = Assets::Load<Sprite>("Kit/Blue");
    EXPECT_EQ(blue->texture, patch->texture);
    // The pivot at the top left puts the sprite to the right of and below its origin. The scale of
    // 0.5 leaves its size in units as it was.
    EXPECT_EQ(blue->Bounds(), (Rect{{0, -8}, {10, 0}}));
    EXPECT_EQ(blue->content, (Rect{{0, 0}, {1, 1}})) << "a border is measured from the drawing's edge";
    EXPECT_THAT(Texel(*blue, {80, 20}), ElementsAre(0, 0, 128, 128));
    EXPECT_THAT([] { Assets::Load<Sprite>("Kit/Nothing"); }, testing::ThrowsMessage<AssetError>(HasSubstr("Nothing")));
}

TEST_F(AtlasBaking, AMistakeIsNamed) {
    // Two borders of 41 need 82, more than the drawing's height of 80.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"sprites": {"Pitch": {}}})", "Pitch.svg"},
        {R"({"sprites": {"Patch": {"pivod": 0}}})", "pivod"},
        {R"({"sprites": {"Patch": {"border": 41}}})", "smaller than its border"},
        {R"({"sprites": {"Patch": {"replace": {"#ABCDEF": ""}}}})", "#ABCDEF"},
        {R"({"scale": 0})", "scale"},
    };
    // Each run overwrites the same atlas file, so exactly one problem must remain and no earlier
    // one may linger.
    for (const auto& [atlas, part] : cases) {
        EXPECT_THAT(Run(atlas), ElementsAre(AllOf(HasSubstr("Kit.atlas.json"), HasSubstr(part))));
    }
    EXPECT_THAT(Run("{}", "<svg"), ElementsAre(HasSubstr("art/Kit/Patch.svg")));
}

}  // namespace
}  // namespace Bake
