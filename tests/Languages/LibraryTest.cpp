#include "Device/System.h"
#include "Languages/Generated/LanguageRuntime.h"
#include "Languages/Library/GlobalState.h"
#include "Languages/Library/LanguageExtension.h"
#include "Languages/Library/LocaleRuntime.h"
#include "Languages/Library/NotSupported.h"
#include "Support/Support.h"

namespace Languages::Library {
namespace {

using Device::SystemLanguage;
using Engine::EnumName;
using namespace LanguageExtension;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(LanguageExtension, CodesAndDeviceLanguagesConvertBothWays) {
    for (const auto& [language, name] : Engine::EnumEntries<LocalLanguage>()) {
        if (language == LocalLanguage::Unknown) continue;
        EXPECT_EQ(LanguageCode2Enum(ToCode(language)), language) << name;
        EXPECT_EQ(ToLocal(ToSystem(language)), language == LocalLanguage::Malay ? LocalLanguage::Unknown : language)
            << name;
    }
    using enum LocalLanguage;
    for (const auto& [language, code] : {std::pair{Thai, "tr"},
                                         {Turkish, "th"},
                                         {Slovak, "sl"},
                                         {Indonesian, "in"},
                                         {ChineseSimplified, "zh_CN"},
                                         {ChineseTraditional, "zh-HK"},
                                         {Hindi, "hi"},
                                         {Unknown, "en"}}) {
        EXPECT_EQ(ToCode(language), code);
    }
    for (const int number : {-1, 44}) EXPECT_THROW(ToCode(static_cast<LocalLanguage>(number)), std::out_of_range);
    for (const char* code : {"", "EN", "zh-CN"}) EXPECT_THROW(LanguageCode2Enum(code), NotSupported);
}

TEST(GlobalState, StartsInTheDevicesLanguageEvenWithoutTexts) {
    Device::Info().language = SystemLanguage::Hindi;
    EXPECT_EQ(GlobalState::Instance().LocaleLanguage(), LocalLanguage::Hindi);
}

TEST(GlobalState, StartsInEnglishOnAnUnknownDevice) {
    Device::Info().language = SystemLanguage::Unknown;
    EXPECT_EQ(GlobalState::Instance().LocaleLanguage(), LocalLanguage::English);
}

TEST(GlobalState, StoresThenRaisesBothEventsEveryTime) {
    GlobalState& state = GlobalState::Instance();
    Texts calls;
    state.OnLocalLanguageChangedEvent += [&](LocalLanguage language) { calls.push_back(EnumName(language)); };
    state.OnLanguageChangedEvent += [&](SystemLanguage language) {
        calls.push_back(EnumName(language) + " as " + EnumName(state.LocaleLanguage()));
    };

    state.SetLocaleLanguage(LocalLanguage::Malay);
    state.SetLocaleLanguage(LocalLanguage::Malay);
    state.SetLocaleLanguage(SystemLanguage::Hindi);
    EXPECT_THAT(calls,
                ElementsAre("Unknown as Malay", "Malay", "Unknown as Malay", "Malay", "Hindi as Hindi", "Hindi"));
}

TEST(GlobalState, AMissingImageIsNoError) {
    EXPECT_FALSE(GlobalState::Instance().LoadImage("Flags/en.png"));
    EXPECT_FALSE(GlobalState::Instance().LoadImage("Assets/Resources/Flags/en.png"));
}

TEST(LocaleRuntime, FindsTheGamesOperationsByNameAndCount) {
    GlobalState::Instance().SetLocaleLanguage(LocalLanguage::French);
    const LocaleRuntime& runtime = LocaleRuntime::Instance();
    EXPECT_EQ(runtime.GetFormatLocale("GeneralTextLoading", {}), "Chargement");
    EXPECT_EQ(runtime.GetFormatLocale("GetProperty", Texts{"GeneralTextLoading"}), "Chargement");
    EXPECT_EQ(runtime.GetFormatLocale("GeneralTextLoading", Texts{"1"}), "");
    EXPECT_EQ(runtime.GetFormatLocale("Nothing", {}), "");
    EXPECT_THROW(runtime.GetFormatLocale("GetProperty", Texts{"Nothing"}), std::runtime_error);
    EXPECT_THROW(runtime.FindPicture("Flag"), NotSupported);
    EXPECT_THAT([] { LocaleRuntime({}); }, testing::ThrowsMessage<std::runtime_error>(
                                               "Can't find class for name Languages.Generated.LanguageRuntime"));
}

TEST(LocaleRuntime, ConvertsArgumentsByTheirParametersTypes) {
    using Argument = LocaleOperation::Argument;
    // What an operation with one parameter like `type` is called with, if it is called.
    const auto convert = [](Argument type, std::string text) {
        std::optional<Argument> received;
        const LocaleOperation operation{{type}, [&](auto arguments) {
                                            received = arguments[0];
                                            return "called";
                                        }};
        const LocaleRuntime runtime({LocaleType{{"Take", operation}}, std::make_unique<Generated::LanguageRuntime>()});
        const std::string result = runtime.GetFormatLocale("Take", Texts{text});
        EXPECT_EQ(result, received ? "called" : "");
        return received;
    };

    const std::vector<std::pair<std::string, Argument>> accepted{
        {"-12", -12},   {"5000000000", std::int64_t{5'000'000'000}},
        {"0.1", 0.1f},  {"0.1", 0.1},
        {"TRUE", true}, {"yes", false},
        {"é", U'é'},    {"", std::string()}};
    for (const auto& [text, value] : accepted) EXPECT_EQ(convert(value, text), value) << text;

    const std::vector<std::pair<std::string, Argument>> refused{{"", 0},     {"x", 0},    {"3", 0.f},
                                                                {"3.", 0.0}, {"", false}, {"ab", U' '}};
    for (const auto& [text, type] : refused) EXPECT_FALSE(convert(type, text)) << text;

    EXPECT_THROW(convert(0, "a1"), std::invalid_argument);
    EXPECT_THROW(convert(0, "5000000000"), std::invalid_argument);
}

}  // namespace
}  // namespace Languages::Library
