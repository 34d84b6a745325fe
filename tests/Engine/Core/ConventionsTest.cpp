/*
 * Pins down the conventions of the core helpers: number and text formats, enum names, map order,
 * angles, file replacement and logging. Most tests are plain tables of input and expected output.
 * The file test puts a faulty layer in front of the real file system, and the log test captures
 * the lines, so both can look at what is left after a failure.
 */
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Strings.h"
#include "Support/FaultyFiles.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

TEST(Strings, NumbersAreShortestAndReadBack) {
    const std::pair<double, std::string> cases[] = {{4, "4"},
                                                    {-0.8, "-0.8"},
                                                    {0.0005, "0.0005"},
                                                    {0.00001, "1E-05"},
                                                    {1e14, "100000000000000"},
                                                    {1e21, "1E+21"},
                                                    {0.8f, "0.800000011920929"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Strings::ToText(value), text);
        EXPECT_EQ(Strings::Parse<double>(text), value);
    }
    // As a float, 0.8 is the shortest text that reads back. Widened to double, as in the table,
    // the same value needs 15 digits.
    EXPECT_EQ(Strings::ToText(0.8f), "0.8");
    EXPECT_EQ(Strings::ToText(true), "True");
    EXPECT_EQ(Strings::Parse<int>(" +12 "), 12);
    // The last number is one more than the largest 32-bit int.
    for (const auto text : {"", "12.5", "1 2", "+-1", "2147483648"}) EXPECT_FALSE(Strings::Parse<int>(text)) << text;
}

TEST(Strings, CutsCountUtf16UnitsAndKeepCharactersWhole) {
    const std::string text = "aé螺😀b";
    // The emoji lies outside the basic plane and takes two units, the other characters one each: 1
    // + 1 + 1 + 2 + 1.
    EXPECT_EQ(Strings::Utf16Length(text), 6u);
    // The fourth unit would be the first half of the emoji, so the cut falls back to three.
    EXPECT_EQ(Strings::CutUtf16(text, 4), "aé螺");
    // The third character stands alone because the emoji after it needs a whole chunk of two.
    EXPECT_THAT(Strings::ChunkUtf16(text, 2), ElementsAre("aé", "螺", "😀", "b"));
    // The literal is split before the "a", which would otherwise be read as another digit of the
    // hex escape.
    EXPECT_EQ(Strings::Utf16Length("\xF0\x9F"
                                   "a\xC0\x80"),
              5u)
        << "each malformed byte is one character";

    std::string copy;
    for (std::string_view rest = text; !rest.empty();) Strings::AppendCodePoint(copy, Strings::PopCodePoint(rest));
    EXPECT_EQ(copy, text);
}

TEST(Strings, PercentEscapes) {
    EXPECT_EQ(Strings::PercentEncode("a b&é%~"), "a%20b%26%C3%A9%25~");
    // Escapes are read in either case of the hex digits, and broken ones stay as they are.
    EXPECT_EQ(Strings::PercentDecode("a%20%c3%A9%zz%4"), "a é%zz%4");
}

enum class Fruit { Apple = 2, Pear = 7 };
// The names are listed in another order than the values, so the lookup must not depend on it.
ENUM_NAMES(Fruit, Pear, Apple)

TEST(EnumNames, GoBothWaysAndKeepUnknownNumbers) {
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumName(Fruit{3}), "3");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_FALSE(ParseEnum<Fruit>("pear"));
}

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughChangesAndCopies) {
    OrderedMap<std::string, int> map = {{"z", 1}, {"a", 2}, {"m", 3}};
    // Setting an existing key keeps its place, so z stays first. Erasing a and adding it again
    // moves it to the end.
    map.Set("z", 4);
    map.Erase("a");
    map["a"] = 5;
    EXPECT_FALSE(map.TryAdd("m", 6));

    OrderedMap<std::string, int> copy = map;
    copy["m"] = 7;

    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_THAT(Entries(map.begin(), map.end()), ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_EQ(*copy.Find("m"), 7);
}

TEST(Math, EulerAnglesRoundTrip) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the last case tests that
    // a fitting pair is still chosen.
    for (const Vec3 degrees : {Vec3(10, 20, 30), Vec3(-60, 170, -100), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(degrees)), degrees), 0.05f);
    }
    // Compares where forward ends up: looking along x is the same as a yaw of 90 degrees.
    EXPECT_LT(glm::distance(LookRotation({1, 0, 0}) * Vec3(0, 0, 1), FromEuler({0, 90, 0}) * Vec3(0, 0, 1)), 1e-5f);
}

TEST(FileSystem, ReplaceKeepsTheOldContentWhateverStepFails) {
    using enum FaultyFiles::Operation;
    const Path path = DataFolder() / "save";
    FaultyFiles files;
    Files().Replace(path, "old");

    // Each round breaks one step of the replacement, and the old content must survive them all.
    for (const auto failing : {Open, Write, Sync, Rename}) {
        files.FailWhen([&](auto operation, const Path&) { return operation == failing; });
        EXPECT_THROW(Files().Replace(path, "the new content"), IoError);
        // Reads past the faulty layer, so the check does not depend on the rule in force.
        EXPECT_EQ(RealFiles().ReadAll(path), "old");
    }
    files.FailWhen(nullptr);
    Files().Replace(path, "new");
    EXPECT_EQ(Files().ReadAll(path), "new");
    // The folder holds nothing else, so neither the failures nor the success leave a temporary
    // file behind.
    EXPECT_THAT(Files().List(DataFolder()), ElementsAre(path));
}

TEST(Log, SwitchedOffItStillCountsErrorsAndPassesExceptions) {
    const LogCapture log;
    Log::SetEnabled(false);
    Log::Info("quiet");
    Log::Error("quiet too");
    LogExceptions([] { throw std::runtime_error("loud"); });

    EXPECT_THAT(log.Lines(), ElementsAre("loud"));
    // The muted error counts too, beside the exception that was printed.
    EXPECT_EQ(Log::ErrorCount(), 2);
}

}  // namespace
}  // namespace Engine
