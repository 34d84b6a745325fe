/*
 * Opens the legal pages in a running game, scrolls the privacy policy, refuses it and later agrees
 * to it. The answer is checked in the preferences, in the events sent and in what the privacy
 * service says.
 */
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Zelkor/Analysis/IPrivacy.h"
#include "Zelkor/Core/Utils/WebUtil.h"
#include "Zelkor/Fixture.h"
#include "drive/Driver.h"

namespace {

using namespace Zelkor::Analysis;
using Zelkor::Core::Utils::WebUtil::WebViewIsDisplaying;

TEST(LegalPages, ScrollAboveTheirBarAndRecordTheAnswerOnce) {
    // The setting is changed before the driver is created, so that the game starts with it.
    Testing::ChangeSetting("AnalysisSetting", R"({"PrivacySetting": {"PrivacyType": "AgreeOrRefused"}})");
    Drive::Driver game;
    auto& privacy = Zelkor::Core::Zel::Require<IPrivacy>();
    EXPECT_FALSE(AnalysisExtension::PrivacyIsProcessed(privacy));

    privacy.OpenPrivacyWeb(PrivacyAgreementType::TermsOfService);
    game.WaitForText("Terms of Service");
    EXPECT_FALSE(game.Look().FindButton("refuse"));
    game.Click("closeBar/close");
    EXPECT_FALSE(WebViewIsDisplaying());

    privacy.OpenPrivacyWeb(PrivacyAgreementType::PrivacyPolicy);
    game.WaitForText("Privacy Policy");
    Engine::GameObject& page = *Engine::GameObject::Find("WebView(Clone)/page");
    EXPECT_NEAR(Engine::ScreenRect(page.Require<Engine::RectTransform>()).min.y, 110, 0.5) << "half of the bar's 220";
    // The drag covers 300 units and must scroll the page by more than 50.
    game.Press({270, 700});
    game.Move({270, 500});
    game.Move({270, 400});
    game.Release();
    EXPECT_GT(page.Require<Engine::ScrollView>().Offset().y, 50);

    game.Click("refuse");
    game.Wait(1);
    EXPECT_FALSE(WebViewIsDisplaying());
    EXPECT_EQ(Engine::Preferences::Default().Find<int>("privacyIsAgreed"), 0);
    EXPECT_EQ(Engine::Preferences::Default().Find<float>("privacyAgreedVersion"), 1);
    EXPECT_EQ(game.Events("firebase", "privacy_decline").size(), 1u);
    EXPECT_EQ(game.Events("firebase", "lib_app_launch").size(), 1u);

    // The refusal isn't final: after a release the page opens again, and agreeing there clears it.
    privacy.ReleasePrivacyWeb();
    privacy.OpenPrivacyWeb(PrivacyAgreementType::PrivacyPolicy);
    game.Click("agree");
    EXPECT_FALSE(privacy.PrivacyIsRefused());
    EXPECT_EQ(game.Look().errors, 0);
}

}  // namespace
