/*
 * Checks how the animation frames of the nuts are loaded and how the skin in use is switched. A
 * NutCache holds the frames of one skin and loads them when they are first asked for;
 * SpriteRenderSettings picks the current cache and follows OnNutSkinChanged events.
 */
#include <gmock/gmock.h>

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/Collections/Settings/SpriteRenderSettings.h"
#include "Scripts/Data/GameArchives.h"

namespace {

using namespace Quillmere::Scripts;
using namespace Data::Collections;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(NutSkin, LoadsAtFirstUseAndFailsTheSameWayEachTime) {
    NutCache skin(0, 12, "Nuts");
    EXPECT_THAT(skin.GetForwardFrames(NutColor::Hide)->at(7)->name, EndsWith("Hide_FX_F_07"));
    EXPECT_THAT([&] { skin.GetBackFrames(NutColor::Empty); },
                ThrowsMessage<std::runtime_error>("in nut cache 0, try get list failed"));

    // Frames are numbered from 0, so a count of 13 asks for frame 12, which is not there. The
    // failure must leave the cache unprepared, so that the second attempt fails in the same way.
    NutCache tooLong(1, 13, "Nuts");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { tooLong.LoadSprites(); }, ThrowsMessage<std::exception>(HasSubstr("Red_FX_B_12")));
        EXPECT_FALSE(tooLong.Prepared());
    }
}

TEST(NutSkin, FollowsTheSkinInUseThereAndBack) {
    Data::GameArchives::RegisterArchives();
    auto assets = std::make_shared<Data::Collections::Assets::RenderAssets>();
    EXPECT_THAT([&] { SpriteRenderSettings::LoadAssets(assets); },
                ThrowsMessage<std::runtime_error>("Render asset is empty!"));
    *assets = {.nutAssets = {{0, "Nuts"}, {3, "Nuts"}}, .frames = 12};
    SpriteRenderSettings::LoadAssets(assets);
    const auto frames = SpriteRenderSettings::CurrentCache().GetBackFrames(NutColor::Red);

    GameEventHandler::Instance().PostEvent(EventID::OnNutSkinChanged, 3);
    // An unknown skin is refused before anything changes, so skin 3 stays in use.
    EXPECT_THROW(SpriteRenderSettings::OnNutSkinChanged(4), std::out_of_range);
    EXPECT_EQ(SpriteRenderSettings::CurrentCache().Index, 3);
    GameEventHandler::Instance().PostEvent(EventID::OnNutSkinChanged, 0);
    // Both skins use the same folder; coming back to skin 0 must give the very frames it had
    // before.
    EXPECT_EQ(SpriteRenderSettings::CurrentCache().GetBackFrames(NutColor::Red), frames);
}

}  // namespace
