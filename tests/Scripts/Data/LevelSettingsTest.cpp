/*
 * Checks which level the player gets, how progress is kept, and how level text is parsed. Start
 * registers the archives and loads a level set, mostly the small one from SmallSet, whose numbers
 * the expectations rely on. Indexes count from 0 while the numbers written in level text count
 * from 1, so index 1003 is level 1004. The last test, on nut colours, needs none of this set-up.
 */
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Data/Models/Entities/NutColorExtension.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Util/CollectionUtil.h"
#include "Support/RecordingAnalysis.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Data::Collections::LevelSettings {
namespace {

namespace LevelText = Models::Level::LevelText;
using testing::HasSubstr;
using testing::ThrowsMessage;

void Start(std::shared_ptr<const Assets::LevelAssets> levels) {
    Testing::RecordingAnalysis::Publish();
    GameArchives::RegisterArchives();
    LoadLevelAssets(std::move(levels));
}

// 2,000 classic levels, all alike but for the template at index 1003, and three special ones.
std::shared_ptr<const Assets::LevelAssets> SmallSet() {
    auto set = std::make_shared<Assets::LevelAssets>();
    set->normalLevels.assign(2000, LevelText::ParseBoard("2 a* a*"));
    set->normalLevels[1003] = LevelText::ParseBoard("3 eca l** ace");
    set->normalLevels[1003].isHideLevel = true;
    // The first number on a line is the classic level that the special level belongs to, here 20,
    // 10 and 10; the second is its own number.
    set->specialLevels = LevelText::ParseSpecialLevels("20 1 0 2 ab ba\n10 2 0 2 cd dc\n10 3 0 2 ef fe", "special");
    return set;
}

TEST(LevelSettings, RecoloursATemplatePastTheAuthoredLevels) {
    const auto set = SmallSet();
    Start(set);
    EXPECT_EQ(GetNormalLevel(1003), set->normalLevels[1003]);
    EXPECT_EQ(GetNormalLevel(1999), set->normalLevels[1999]);
    EXPECT_EQ(GetNormalLevel(2000).levelIndex, 2001);
    EXPECT_THROW(GetNormalLevel(-1), std::out_of_range);

    // The indexes 2003, 5003 and 6003 all lead to the template at 1003, as 1000 plus the last
    // three digits. A plain remainder by 2000 would send 2003 and 6003 to index 3.
    for (const int number : {2004, 5004, 6004}) {
        // The template's colours in the order they first appear in "eca l** ace". Shuffling them
        // with the level number as seed gives the replacements, so a level looks the same each
        // time it is played.
        std::string to = "ecal";
        Util::CollectionUtil::Shuffle(to, number);
        SetCurrentNormalLevel(number - 1);
        EXPECT_EQ(LevelText::FormatLevel(CurrentNormalLevelData()),
                  fmt::format("{0} 1 3 {1}{2}{3} {4}** {3}{2}{1}", number, to[0], to[1], to[2], to[3]));
    }
}

TEST(LevelSettings, OffersTheFirstSpecialLevelThatIsDue) {
    Start(SmallSet());
    // Index 9 is level 10. The first special level waits for level 20, so the second one is
    // offered, though the third is due as well.
    SetCurrentNormalLevel(9);
    EXPECT_TRUE(CheckSpecialLevel());
    EXPECT_EQ(CurrentSpecialLevelData()->levelIndex, 2);

    SetCurrentNormalLevel(10);
    // Nothing is due at level 11, and the failed check leaves the current special level where it
    // was.
    EXPECT_FALSE(CheckSpecialLevel());
    EXPECT_EQ(CurrentSpecialLevel(), 1);
    EXPECT_FALSE(GetSpecialLevel(3));

    // Out-of-range indexes are clamped to the first and the last special level. The classic level
    // and the maximum move along, even downwards: level 20 is index 19, level 10 is index 9.
    DebugToSpecial(-5);
    EXPECT_EQ(std::tuple(CurrentSpecialLevel(), CurrentNormalLevel(), MaxNormalLevel()), std::tuple(0, 19, 19));
    DebugToSpecial(99);
    EXPECT_EQ(std::tuple(CurrentSpecialLevel(), CurrentNormalLevel(), MaxNormalLevel()), std::tuple(2, 9, 9));
}

TEST(LevelSettings, KeepsProgressAcrossARestart) {
    Testing::RunEarlierProcess([] {
        Start(SmallSet());
        DebugTo(7);
        // Winning 3 is below the maximum and changes nothing, the first 7 raises it to 8, and the
        // second 7 must not raise it again.
        for (const int won : {3, 7, 7}) {
            SetCurrentNormalLevel(won);
            TryAddMaxNormalLevel();
        }
        UpdateFirstArrive(LevelMode::Classic, 8);
        UpdateFirstArrive(LevelMode::Special, 1);
        UpdateFirstPassed(LevelMode::Classic, 6);
        UpdateFirstPassed(LevelMode::Special, 2);
    });
    Start(SmallSet());
    EXPECT_EQ(MaxNormalLevel(), 8);
    EXPECT_EQ(CurrentNormalLevel(), 0);

    const auto& user = GameArchives::GetConfig<GameConfigs::UserConfig>();
    EXPECT_EQ(std::pair(user.LastPassedNormalLevel(), user.LastPassedSpecialLevel()), std::pair(6, 2));
    // Arrival at classic 8 and special 1 is stored. Classic index 7 and special index 1 are
    // therefore not new, and one index further is.
    for (const bool further : {false, true}) {
        SetCurrentNormalLevel(7 + further);
        SetCurrentSpecialLevel(1 + further);
        EXPECT_EQ(CheckFirstArrive(LevelMode::Classic), further);
        EXPECT_EQ(CheckFirstArrive(LevelMode::Special), further);
    }
}

TEST(LevelSettings, ShipsABoltForEveryCapacityInPlay) {
    EXPECT_THROW(Start(nullptr), std::invalid_argument);
    // The failed Start has registered the archives already, and registering again would throw, so
    // only the levels are loaded here.
    LoadLevelAssets(Engine::Assets::Load<Assets::LevelAssets>("levels/LevelSet"));
    EXPECT_GE(NormalLevelCount(), 2000);
    EXPECT_GE(SpecialLevelCount(), 200);
    for (const int size : {1, 2, 3, 4, 6, 8}) {
        // The layout height is authored, and must follow the picture.
        EXPECT_NEAR(BoltHeight(size), 100 * GetBolt(size)->Bounds().max.y, 8) << size;
    }
    EXPECT_THAT([] { BoltWidth(5); }, ThrowsMessage<std::out_of_range>("find size - 5 width empty"));
}

TEST(LevelText, NamesTheLineAndTheFault) {
    const std::pair<std::string, std::string> faults[] = {
        {"3 0 2 aa", "level number 2"}, {"2 2 2 aa", "hide flag"},
        {"2 0 x aa", "height"},         {"2 0 0", "height"},
        {"2 0 2", "no bolts"},          {"2 0 2 aaa", "taller"},
        {"2 0 2 *a a*", "free slot"},   {"2 0 2 mm", "other than a to"},
        {"2 0 2 ab a*", "colour b"},
    };
    for (const auto& [line, fault] : faults) {
        const std::string text = "# Comment\n1 1 2  a* a* \r\n\n" + line;
        EXPECT_THAT([&] { LevelText::ParseClassicLevels(text, "some.txt"); },
                    ThrowsMessage<Engine::AssetError>(
                        testing::AllOf(HasSubstr("some.txt"), HasSubstr("line 4"), HasSubstr(fault))));
    }
}

TEST(NutColors, OnlyNutsHaveALook) {
    using namespace Models::Entities::NutColorExtension;
    std::set<std::string_view> names;
    for (const NutColor color : GetSupportedColor()) names.insert(ColorToLoadStr(color));
    // The set drops duplicates, so 13 also means that no two colours share a name.
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(ToRGB(NutColor::Red), Engine::Color::Parse("#FA6251"));
    for (const NutColor color : {NutColor::Empty, static_cast<NutColor>(14)}) {
        EXPECT_EQ(ColorToLoadStr(color), "");
        EXPECT_THROW(ToRGB(color), std::out_of_range);
    }
}

}  // namespace
}  // namespace Quillmere::Scripts::Data::Collections::LevelSettings
