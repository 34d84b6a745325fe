#include "Engine/UI/UI.h"
#include "Languages/Languages.h"
#include "Languages/Library/Components/LocaleText.h"
#include "Support/Support.h"

namespace Languages::Library::Components {
namespace {

using Engine::GameObject;
using Engine::Label;

class LocaleComponents : public testing::Test {
protected:
    LocaleComponents() {
        Engine::RegisterUIComponents();
        Languages::RegisterComponents();
    }

    GlobalState& state = GlobalState::Instance();
};

TEST_F(LocaleComponents, TextsFollowTheLanguage) {
    struct Case {
        std::string_view json, english, german;
    };
    const std::vector<Case> cases{
        {R"({"LocaleUiText": {"key": "GeneralTextNext"}})", "Next", "Weiter"},
        {R"({"LocaleMeshTextBinder": {"key": "GeneralTextNext"}, "Label": {}})", "Next", "Weiter"},
        {R"({"LocaleText": {"key": "GetProperty", "arguments": ["GeneralTextNext"]}})", "Next", "Weiter"},
        {R"({"LocaleWorldText": {"text": "authored"}})", "authored", "authored"},
        {R"({"LocaleUiText": {"text": "authored", "key": "Nothing"}})", "", ""},
        {R"({"LocaleUiText": {"text": "authored", "key": "GeneralTextNext", "arguments": ["1"]}})", "", ""},
        {R"({"LocaleUiText": {"text": "authored", "key": "GetProperty", "arguments": ["Nothing"]}})", "authored",
         "authored"},
    };
    for (const Case& each : cases) {
        state.SetLocaleLanguage(LocalLanguage::English);
        const Label& label = Testing::Instantiate(each.json).Require<Label>();
        EXPECT_EQ(label.text, each.english) << each.json;
        state.SetLocaleLanguage(LocalLanguage::German);
        EXPECT_EQ(label.text, each.german) << each.json;
    }
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

TEST_F(LocaleComponents, RebindWhileHiddenAndStopWhenDestroyed) {
    std::vector<std::string> beforeBinding;
    state.OnLocaleComponentInitializer +=
        [&](ILocaleComponent& component) { beforeBinding.push_back(dynamic_cast<Label&>(component).text); };

    GameObject& object = Testing::Instantiate(R"({"LocaleUiText": {"key": "GeneralTextNext"}})");
    object.SetActive(false);
    state.SetLocaleLanguage(LocalLanguage::German);
    state.SetLocaleLanguage(LocalLanguage::German);
    object.DestroyImmediate();
    state.SetLocaleLanguage(LocalLanguage::French);

    EXPECT_THAT(beforeBinding, testing::ElementsAre("", "Next", "Weiter"));
}

TEST_F(LocaleComponents, APictureWithAKeyFailsOnceAndDoesNotSubscribe) {
    Testing::LogCapture log;
    Testing::Instantiate(R"({"LocaleRawImage": {}, "LocaleSpriteRenderBinder": {"key": "NoRenderer"}})");
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);

    Testing::Instantiate(R"({"LocaleImage": {"key": "Flag"}})");
    EXPECT_TRUE(log.Contains("Can't find picture for key Flag"));
    EXPECT_NO_THROW(state.SetLocaleLanguage(LocalLanguage::German));
}

}  // namespace
}  // namespace Languages::Library::Components
