// The home screen's overlay, price bubble and panels, played by taps.
#include "Device/Consent.h"
#include "Device/Services.h"
#include "Engine/Core/Strings.h"
#include "Engine/Text/WorldText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollView.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Logic/SceneModel/Contexts.h"
#include "Scripts/UI/Home/HomeView.h"
#include "Scripts/UI/Home/ItemStarPopup.h"
#include "Scripts/UI/Popup/Popover.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Support/Support.h"
#include "drive/Home.h"
#include "e2e/Player.h"

namespace {

using namespace Quillmere::Scripts;
using Data::GameArchives::GetConfig;
using Data::GameConfigs::SettingConfig;
using Data::GameConfigs::UserConfig;
using Languages::Library::LocalLanguage;
using Logic::SceneModel::SceneModelContext;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace SceneModelSettings = Data::Collections::SceneModelSettings;

// The game of someone at level 7 who has built nothing yet, come to rest on its home screen.
class Home : public Drive::Driver {
public:
    // The driver starts first, with any device description, because Install needs a running game.
    // By default the player owns 3 stars.
    explicit Home(int stars = 3, std::string_view deviceJson = {}) : Driver({}, deviceJson) {
        Drive::Home::Install(*this, {.stars = stars});
        Drive::Home::WaitUntilIdle(*this);
    }
    // Gives every test that uses this class a final check for errors. It runs before the Driver
    // base is destroyed, so the game can still be looked at.
    ~Home() { EXPECT_EQ(Look().errors, 0); }

    // Finds the button once and taps that point twice. Looking it up again could fail, since the
    // first tap may already have covered or removed the button. The wait lets the panel finish
    // moving.
    void DoubleClick(std::string_view button) {
        const Vec2 point = WaitForButton(button);
        Tap(point);
        Tap(point);
        Wait(0.6);
    }

    void Open(std::string_view button) {
        Click(button);
        Wait(0.6);
    }

    // Needs the settings panel open, as the language button is on it. The buttons in the list are
    // found by the enum's own names.
    void ChooseLanguage(LocalLanguage language) {
        Open("language");
        Click(EnumName(language));
        DoubleClick("confirm");
    }

    // Returns the middle of the link's first area; a link broken over several lines has more
    // areas, but one is enough to tap. The settings panel must be open and the link must exist, as
    // neither is checked. The point goes from the label's local space to the screen and then to
    // the window.
    Vec2 LinkPoint(std::string_view line, int link) const {
        GameObject& object = GameObject::Find("Setting(Clone)")->Child(line);
        const Rect area = object.Require<Label>().GetLayout().Links()[link].areas.front();
        return GetDisplay().ToWindow(LocalToScreen(object, (area.min + area.max) / 2.f));
    }

    void ExpectTextsFit() const { EXPECT_THAT(Look().UnfitTexts(), testing::IsEmpty()); }
};

// The parameters of each such event, cut down to `keys`, as "a b".
std::vector<std::string> Reported(std::string_view event, const std::vector<std::string>& keys = {}) {
    std::vector<std::string> lines;
    for (const Json& parameters : Drive::Driver::Events("firebase", event)) {
        // Adds a line even when no keys are asked for, so the size of the result is the number of
        // events.
        std::string& line = lines.emplace_back();
        for (const auto& key : keys) {
            const Json& value = parameters.at(key);
            // Strings go in without quotes and other values as JSON, so a scene id of 1 and the
            // name classic read "1 classic". A key the event lacks makes at() throw above.
            line += (line.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return lines;
}

// The addresses the game asked the device to open, in order. They are decoded so that tests can
// search a mail's text for plain words such as "(level:3)".
std::vector<std::string> OpenedLinks() {
    std::vector<std::string> links;
    for (const Json& record : Drive::Driver::Outbox("device")) {
        if (record["call"] == "openUrl") links.push_back(Strings::PercentDecode(record["url"].get<std::string>()));
    }
    return links;
}

// Writes down the order of banner calls, as in "hide show ", and ignores all other ad requests.
struct BannerSpy final : IAdTool {
    void Initialize() override {}
    void RewardWrapper(const std::string&, Action, Action) override {}
    void InterstitialWrapper(const std::string&, Action) override {}
    void ShowBanner(const std::string&) override { calls += "show "; }
    void HideBanner() override { calls += "hide "; }
    bool CanPlayInterRecentAd() const override { return false; }

    std::string calls;
};

// A player in a region where the answer must stay open to change.
struct GivenConsent final : Device::Consent {
    void Update(Callback) override {}
    bool CanRequestAds() const override { return true; }
    Device::ConsentStatus Status() const override { return Device::ConsentStatus::Obtained; }
    // This answer is what makes the settings panel offer its privacy options link.
    Device::PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override {
        return Device::PrivacyOptionsRequirementStatus::Required;
    }
    void LoadAndShowConsentFormIfRequired(Callback) override {}
    void ShowPrivacyOptionsForm(Callback) override { ++formsShown; }
    void Reset() override {}

    int formsShown = 0;
};

// The number of stars on display, which tests compare with the stored count: the two are read from
// different places.
std::string Counter() {
    return GameObject::Find("levelStar/content/contenttext")->Require<Label>().text;
}

TEST(HomeOverlay, FollowsTheDioramaAndMakesWayForACompletion) {
    Home game;
    EXPECT_TRUE(game.Look().HasText("Level 7"));
    EXPECT_TRUE(game.Look().HasText("Comfy Camping"));
    EXPECT_FALSE(game.Look().FindButton("left"));

    game.Click("right");
    game.WaitForText("Western Echoes");
    game.Wait(2);
    game.Click("left");
    game.WaitForText("Comfy Camping");
    game.Wait(2);

    // Remembers where the button rests, to check later that it returns to within a pixel of that
    // place.
    const Vec2 play = game.WaitForButton("play");
    // Posts the completion event by hand with an empty context, which hides the overlay without
    // building a whole diorama first.
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelCompleteStart, SceneModelContext{});
    game.Wait(1);
    for (const char* button : {"play", "setting", "right"}) EXPECT_FALSE(game.Look().FindButton(button)) << button;
    GameObject::FindOfType<UI::HomeView>()->ShowTween();
    game.Wait(1);
    EXPECT_LT(glm::distance(game.WaitForButton("play"), play), 1);
    EXPECT_TRUE(game.Look().FindButton("setting"));
    EXPECT_TRUE(game.Look().FindButton("right"));
}

TEST(PriceBubble, ChargesOnceAtLandingAndThenAsksForMoreStars) {
    Home game(1);
    Drive::Home::TapBubble(game);
    // With a single star, the second tap comes while the first purchase is still under way. It is
    // reported as a click but must neither charge nor unlock again.
    Drive::Home::TapBubble(game);
    game.Wait(0.3);
    // At 0.3 seconds the star has not landed yet, so the counter is unchanged and the item is
    // still locked. A second later both have changed.
    EXPECT_EQ(Counter(), "1");
    EXPECT_FALSE(SceneModelSettings::IsItemUnlock(1, 1));

    game.Wait(1);
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(GetConfig<UserConfig>().GetLevelStarCount(), 0);
    EXPECT_TRUE(SceneModelSettings::IsItemUnlock(1, 1));
    EXPECT_THAT(Reported("object_click", {"scene_id", "object_id", "activity_id", "activity_name", "levelid"}),
                ElementsAre("1 1 0 classic 7", "1 1 0 classic 7"));

    // The purchase holds the scene lock for a while; the next tap must wait until it is released.
    game.WaitUntil([] { return !SceneModelSettings::SceneLock(); });
    Drive::Home::TapBubble(game);
    game.Wait(0.6);
    EXPECT_THAT(game.Look().panels, ElementsAre("NoMoreStar"));
    EXPECT_FALSE(GameObject::Find("BigStar(Clone)"));
    EXPECT_FALSE(GameObject::Find("GetFX(Clone)"));
    // Three taps give only two results: the repeated tap on item 1 has none, and item 2 fails for
    // want of stars.
    EXPECT_THAT(Reported("object_click_result", {"object_id", "result"}),
                ElementsAre("1 unlocked", "2 not_enough_star"));
}

TEST(PriceBubble, TappedJustAfterPlayBuysAtOnceAndLeavesNoLock) {
    Home game;
    game.Click("play");
    // As a second finger would, lifted before the transition covers the screen.
    GameObject::FindOfType<UI::ItemStarPopup>()->Button->OnClick();
    // Here the item is unlocked within 0.15 seconds, whereas an ordinary purchase is still pending
    // after 0.3: leaving the scene must not cost the player the item.
    game.Wait(0.15);
    EXPECT_TRUE(SceneModelSettings::IsItemUnlock(1, 1));

    game.WaitForScene("GameMain");
    game.Wait(3);
    // Three stars less the price of one. The lock count below must be back at 0, or the purchase
    // would have left the scene locked after the change of scene.
    EXPECT_EQ(GetConfig<UserConfig>().GetLevelStarCount(), 2);
    EXPECT_THAT(Reported("object_click_result", {"result"}), ElementsAre("unlocked"));
    EXPECT_EQ(SceneModelSettings::SceneLockCount, 0);
}

TEST(HomeSettings, SwitchesAreStoredAndDoubleTapsActOnce) {
    Home game;
    // Static, so that the handler can reach it without a capture.
    static std::vector<bool> heard;
    GameEventHandler::Instance().Register<bool>(EventID::OnSoundEnable, [](bool on) { heard.push_back(on); });
    // Reads the horizontal positions of the sound and vibration knobs: below 0 is off, above 0 is
    // on.
    const auto knobs = [] {
        const auto x = [](const char* path) { return GameObject::Find(path)->transform.localPosition.x; };
        return std::pair(x("soundToggle/toggle"), x("vibrateToggle/toggle"));
    };

    game.DoubleClick("setting");
    EXPECT_THAT(game.Look().panels, ElementsAre("Setting"));
    game.Click("soundToggle");
    // A switch takes both taps, off and on again, so vibration ends as it began and two events are
    // reported. Buttons that open or close something act on the first tap only.
    game.DoubleClick("vibrateToggle");
    EXPECT_FALSE(GetConfig<SettingConfig>().SoundEnable());
    EXPECT_TRUE(GetConfig<SettingConfig>().VibrateEnable());
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_THAT(Reported("settings_sound", {"result", "from"}), ElementsAre("off home"));
    EXPECT_THAT(Reported("settings_vibration", {"result"}), ElementsAre("off", "on"));
    const auto slid = knobs();
    EXPECT_LT(slid.first, 0);
    EXPECT_GT(slid.second, 0);

    // Gives the feedback mail a level of its own to quote, so the "(level:3)" expected below
    // cannot come from the player's usual level.
    Data::Collections::LevelSettings::SetCurrentNormalLevel(3);
    game.DoubleClick("feedback");
    game.Tap(game.LinkPoint("link_sound", 0));
    EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("(level:3)"), "https://sounds.example.com/"));
    EXPECT_EQ(Reported("settings_contact").size(), 1u);
    EXPECT_EQ(Reported("sound_from_click").size(), 1u);

    game.DoubleClick("close");
    EXPECT_THAT(game.Look().panels, IsEmpty());
    game.Open("setting");
    // The reopened panel must show the knobs where they were left, as read from the stored
    // settings.
    EXPECT_EQ(knobs(), slid);
    EXPECT_THAT(Reported("home_settings_show", {"from"}), ElementsAre("home", "home"));
}

TEST(HomeSettings, LegalPagesOpenScrollAndClose) {
    Home game;
    game.Open("setting");
    // This call goes to the tool in place before the spy, so the spy's record starts empty.
    AdManager::HideBanner();
    const auto banner = std::make_shared<BannerSpy>();
    AdManager::AdTool = banner;
    const struct {
        int link;
        const char *title, *event;
    } pages[]{{0, "Privacy Policy", "privacy_policy_click"}, {1, "Terms of Service", "terms_of_service_click"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        const Vec2 link = game.LinkPoint("link_terms", page.link);
        // Both taps use the point found beforehand, because the first one opens a page over the
        // link. Only one "hide " may be recorded.
        game.Tap(link);
        game.Tap(link);
        game.WaitForText(page.title);
        game.ExpectTextsFit();
        EXPECT_FALSE(game.Look().FindButton("language"));
        EXPECT_EQ(banner->calls, "hide ");

        // Drags the finger up by 300 pixels in two moves, which must scroll the page down by more
        // than 50.
        game.Press({270, 700});
        game.Move({270, 500});
        game.Move({270, 400});
        game.Release();
        EXPECT_GT(GameObject::Find("WebView(Clone)/page")->Require<ScrollView>().Offset().y, 50);

        game.DoubleClick("closeBar/close");
        EXPECT_TRUE(game.Look().FindButton("language"));
        EXPECT_THAT(Reported(page.event, {"click_scene"}), ElementsAre("settings"));
        // Compares the record and empties it in one step, so the next page starts afresh. One hide
        // and one show are expected in spite of the double taps.
        EXPECT_EQ(std::exchange(banner->calls, ""), "hide show ");
    }
}

TEST(HomeSettings, OffersThePrivacyOptionsOnlyWhereTheyAreRequired) {
    Home game;
    game.Open("setting");
    const auto consent = std::make_shared<GivenConsent>();
    // The requirement arrives while the panel is already open, which must not show the link yet.
    // The panel is closed and opened again to pick it up.
    Device::Provide<Device::Consent>(consent);
    EXPECT_FALSE(GameObject::Find("link_ump"));
    game.Open("close");

    game.Open("setting");
    game.Tap(game.LinkPoint("link_ump", 0));
    EXPECT_EQ(consent->formsShown, 1);
}

TEST(LanguagePanel, AppliesOnlyAConfirmedChoice) {
    Home game;
    game.Open("setting");
    game.DoubleClick("language");
    EXPECT_THAT(game.Look().panels, ElementsAre("Setting", "Locale"));
    game.Click("French");
    EXPECT_TRUE(GameObject::Find("French")->Child("tick").IsActive());
    EXPECT_FALSE(GameObject::Find("English")->Child("tick").IsActive());
    // French is ticked but never confirmed, so closing the panel must drop it. Confirming English,
    // the language already in use, then reports nothing.
    game.DoubleClick("Locale(Clone)/close");
    game.ChooseLanguage(LocalLanguage::English);
    EXPECT_TRUE(game.Look().HasText("Comfy Camping"));
    EXPECT_THAT(Reported("settings_language"), IsEmpty());

    game.Open("language");
    game.Click("French");
    game.Click("English");
    game.DoubleClick("confirm");
    game.ChooseLanguage(LocalLanguage::Korean);
    // Going to French and back to English before confirming is reported as "en en", unlike
    // confirming English straight away. The report for Korean uses the code "kr".
    EXPECT_THAT(Reported("settings_language", {"language_before", "language_after"}), ElementsAre("en en", "en kr"));
    EXPECT_THAT(game.Look().panels, ElementsAre("Setting"));
    EXPECT_TRUE(game.Look().HasText("레벨 7"));
    EXPECT_TRUE(game.Look().HasText(*LocaleUtil::GetLocalText("SceneModel_Name_1")));
    EXPECT_THAT(GameObject::Find("link_terms")->Require<Label>().text, HasSubstr("개인정보"));
    EXPECT_TRUE(game.Look().HasText("On"));
}

TEST(LanguagePanel, TheChoiceOutlastsARestart) {
    Testing::RunEarlierProcess([] {
        // Greek as the device language leaves the game in English, which is why the change is
        // later reported as "en th".
        Home game(0, R"({"language": "Greek"})");
        EXPECT_TRUE(game.Look().HasText("Level 7"));
        game.Open("setting");
        game.ChooseLanguage(LocalLanguage::Thai);
    });
    // A plain Driver rather than Home, whose constructor would install a player again instead of
    // just using what the earlier process left.
    Drive::Driver game;
    Drive::Home::WaitUntilIdle(game);
    EXPECT_THAT(Reported("settings_language", {"language_before", "language_after"}), ElementsAre("en th"));
    EXPECT_TRUE(game.Look().HasText("ด่าน 7"));
}

TEST(RatingPanel, FollowsTheFingerAndLeadsToTheMailOrTheStore) {
    Home game;
    game.Open("setting");
    UIManager::Instance().PushPanel(PanelType::ScoreGuide);
    game.Wait(0.6);
    // Sums up the rating panel in one string: a star for each lit image, and the names of the
    // character, the icon and the grey surface. Three stars chosen read "character2 ***icon2 ".
    const auto showing = [] {
        std::string names;
        for (const Graphic* graphic : GameObject::Find("back/content")->GetComponentsInChildren<Graphic>()) {
            const std::string& name = graphic->Owner().name;
            if (name == "lit") names += "*";
            if (name.starts_with("character") || name.starts_with("icon") || name == "graySurface") names += name + " ";
        }
        return names;
    };
    EXPECT_EQ(showing(), "character1 graySurface icon1 ");
    // Without a chosen star the button reports a result of 0 but opens nothing, and coming back to
    // the game changes nothing either.
    game.Click("content/button");
    game.Pause();
    game.Resume();
    EXPECT_THAT(OpenedLinks(), IsEmpty());

    // The fourth star's place is found before the press, so the finger can slide from the third to
    // the fourth without lifting.
    const Vec2 fourth = game.WaitForButton("star4");
    game.Press(game.WaitForButton("star3"));
    EXPECT_EQ(showing(), "character2 ***icon2 ");
    game.Move(fourth);
    game.Release();
    EXPECT_EQ(showing(), "character1 ****icon2 ");
    game.Click("content/button");
    // Four stars lead to a mail, which quotes level 6 while the home screen offers level 7. The
    // player does not count as having rated yet.
    EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("(level:6)")));
    EXPECT_FALSE(GetConfig<UserConfig>().IsScoreGuide());

    game.Click("star5");
    EXPECT_EQ(showing(), "character3 *****icon3 ");
    game.DoubleClick("content/button");
    EXPECT_EQ(OpenedLinks().back(), "https://store.example.com/apps/quillmere");
    EXPECT_TRUE(GetConfig<UserConfig>().IsScoreGuide());
    // The first return from the store closes the rating panel. The second must close nothing more,
    // or the settings panel beneath it would go as well.
    for (int i = 0; i < 2; ++i) {
        game.Pause();
        game.Resume();
        game.Wait(0.2);
        EXPECT_THAT(game.Look().panels, ElementsAre("Setting"));
    }
    EXPECT_EQ(Reported("rating_guide_pv").size(), 1u);
    // One entry per press: the empty submit, the four stars, and both taps of the double tap on
    // five.
    EXPECT_THAT(Reported("rating_guide_click", {"result"}), ElementsAre("0", "4", "5", "5"));
}

TEST(RatingPanel, ClosedAfterASubmitItLeavesOtherPanelsAlone) {
    Home game;
    game.Open("setting");
    UIManager::Instance().PushPanel(PanelType::ScoreGuide);
    game.Click("star1");
    game.Click("content/button");
    // Closing is reported as a result of 0, and only once for the two taps. The return to the game
    // that follows must not close the settings panel in place of the rating.
    game.DoubleClick("back/close");
    game.Pause();
    game.Resume();
    game.Wait(0.2);
    EXPECT_THAT(game.Look().panels, ElementsAre("Setting"));
    EXPECT_THAT(Reported("rating_guide_click", {"result"}), ElementsAre("1", "0"));
}

TEST(RatingPanel, ShieldsTheVictoryOfLevelFourAndThenGivesItBack) {
    Testing::Player game;
    game.BeginAt(4);  // The guide to the home button is still due, and must not lie over the rating.
    game.Solve();
    game.Click("star5");
    EXPECT_THAT(game.Look().panels, ElementsAre("Victory", "ScoreGuide"));
    game.Wait(2);
    // Two seconds on, the button of the victory panel must still be out of reach beneath the
    // rating.
    EXPECT_FALSE(game.Look().FindButton("nextButton"));

    game.Click("content/button");
    game.Click("content/button");
    game.Pause();
    game.Resume();
    game.Wait(0.2);
    EXPECT_THAT(game.Look().panels, ElementsAre("Victory"));
    game.Click("nextButton");
    // Either outcome ends the wait, since the button may lead to level 5 directly or to the
    // special level's entry panel.
    game.WaitUntil([&] { return game.Look().level->number == 5 || game.Look().HasPanel("SpecialEntry"); });
    EXPECT_EQ(game.Look().errors, 0);
}

// All of these have a fixed size in design pixels, so one window size stands for the others.
TEST(HomeTexts, FitInEveryLanguage) {
    // No stars, so that tapping the price bubble below opens the NoMoreStar panel in each
    // language.
    Home game(0);
    auto& overlay = *GameObject::FindOfType<UI::HomeView>();
    for (const LocalLanguage language : LocaleUtil::GetSupportedLanguage()) {
        SCOPED_TRACE(EnumName(language));
        game.Open("setting");
        game.ChooseLanguage(language);
        // Stops here if the language was not applied, as everything below would then measure the
        // wrong texts.
        ASSERT_EQ(Languages::Library::GlobalState::Instance().LocaleLanguage(), language);
        // Switched on by hand, because the link is shown only where the privacy options are
        // required, and its text has to fit too.
        GameObject::Find("Setting(Clone)")->Child("link_ump").SetActive(true);
        game.Open("language");
        UIManager::Instance().PushPanel(PanelType::ScoreGuide);
        game.Wait(0.4);
        ASSERT_THAT(game.Look().panels, ElementsAre("Setting", "Locale", "ScoreGuide"));
        game.ExpectTextsFit();
        UIManager::Instance().PopAll();

        Drive::Home::TapBubble(game);
        game.Wait(0.6);
        ASSERT_THAT(game.Look().panels, ElementsAre("NoMoreStar"));
        game.ExpectTextsFit();
        UIManager::Instance().PopAll();

        // A common parent for the completion effect and the two popovers, so that destroying it
        // clears them all before the next language.
        GameObject& extras = GameObject::Create("extras", &UIManager::Instance().PopupCanvas->Owner());
        RectTransform::Of(extras);
        LoadManager::Instantiate(LoadAddress::UI, "SceneCompleteEffect", &extras);
        for (const auto& [popover, key] :
             {std::pair{"Popover_1", "Guide_FirstBuild"}, {"Popover_2", "Guide_FirstUnlockItem"}}) {
            // value() throws when a language has no text for the key, so a missing translation
            // cannot pass as an empty text that fits.
            LoadManager::InstantiateComponent<UI::Popover>(LoadAddress::UI, popover, &extras)
                ->UpdateText(LocaleUtil::GetLocalText(key).value());
        }
        game.Wait(1);
        EXPECT_TRUE(game.Look().HasText(*LocaleUtil::GetLocalText("SceneModel_CompleteTitle")));
        game.ExpectTextsFit();
        extras.Destroy();

        // This sign stands in the world and not on a canvas, so its layout is checked directly,
        // also while it is hidden, for overflow and for characters the font lacks.
        const TextLayout& sign = GameObject::FindOfType<WorldText>(Search::IncludeInactive)->GetLayout();
        EXPECT_FALSE(sign.Overflows());
        EXPECT_EQ(sign.MissingGlyphs(), 0);

        // Four digits fill the level and star labels with far longer numbers than this player has.
        overlay.UpdateLevelIndex(8888);
        overlay.UpdateStarAmount(8888);
        auto& name = GameObject::Find("sceneSwitcher/name")->Require<Label>();
        // The ids run from 0 up to and including the scene count, so with 3 scenes four names
        // would be tried. Each is put straight into the label, without switching scenes.
        for (int id = 0; id <= SceneModelSettings::SceneCount(); ++id) {
            name.text = LocaleUtil::GetLocalText(fmt::format("SceneModel_Name_{}", id)).value();
            game.ExpectTextsFit();
        }
    }
}

}  // namespace
