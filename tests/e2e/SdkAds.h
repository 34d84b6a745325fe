// The gallery scene with the mediation SDK started, for the tests that load and show its ads themselves.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Support/Support.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "drive/Driver.h"

namespace Testing {

namespace Mediation = VeltraMediation::Core;

class SdkAds : public testing::Test {
protected:
    static Mediation::OrbelleMediation& sdk() { return Mediation::OrbelleMediation::Instance(); }

    // The SDK may still be waiting for consent when this returns.
    void Start(App::Options options = {}, std::string_view deviceJson = {}) {
        options.firstScene = "UiGallery";
        game.emplace(options, deviceJson);
        sdk().InitializeAsync(nullptr);
    }

    // Waits for the SDK to start, and then for an ad of the game's placement of that format.
    void Load(Mediation::ADStyle style) {
        using enum Mediation::ADStyle;
        game->WaitUntil([] { return sdk().IsInitialSucceed(); });
        ad = nullptr;
        const auto keep = [this](const Mediation::SessionResult& result) { ad = result.GetResult(); };
        if (style == Banner) sdk().LoadBanner("home", "27504", std::nullopt, Mediation::ADPosition::Bottom, keep);
        if (style == Interstitial) sdk().LoadInterstitial("home", "27505", nullptr, keep);
        if (style == Reward) sdk().LoadReward("home", "27506", nullptr, keep);
        game->WaitUntil([&] { return ad != nullptr; }, "an ad");
    }

    // No text overflows or misses a glyph, and nothing has gone wrong.
    void ExpectCleanScreen(std::string_view what = {}) const {
        const Drive::State state = game->Look();
        EXPECT_THAT(state.UnfitTexts(), testing::IsEmpty()) << what;
        EXPECT_EQ(state.errors, 0) << what;
    }

    std::optional<Drive::Driver> game;
    std::shared_ptr<Mediation::IMediationAd> ad;
};

}  // namespace Testing
