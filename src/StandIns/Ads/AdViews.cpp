/*
 * Builds the placeholder banner and the full-screen page from templates and keeps them up to date.
 * ShowBannerView fills in the caption and the tap handler, then leaves size and place to
 * BannerView. ShowAdPage hands its AdPage to a PageView, which counts unscaled seconds in Update,
 * and the countdown, the reward and the close button all follow from that one count.
 */
#include "StandIns/Ads/AdViews.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Foreground.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"

namespace StandIns {
namespace {

using namespace Engine;

GameObject& Instantiate(const std::string& name) {
    GameObject& root = Assets::Load<Template>("standins/Ads/" + name)->Instantiate();
    root.KeepAcrossScenes();
    return root;
}

class BannerView final : public Layout {
public:
    explicit BannerView(const BannerSlot& slot) : _slot(slot) {}

    void Arrange() override {
        // Canvas units to one screen pixel, then to one dp. With a scale factor of 2 and 320 dpi
        // that is 0.5 and 2 * 0.5 = 1, so a 320 dp banner is 320 units wide.
        const float pixels = 1 / Canvas::RootOf(Owner())->ScaleFactor();
        const float dp = ScreenDensity() * pixels;
        const float screenWidth = Screen::Get().width * pixels;
        const auto [anchor, offset] = Anchoring();
        const Vec2 size(_slot.fullWidth ? screenWidth : std::min(screenWidth, _slot.size.x * dp), _slot.size.y * dp);

        RectTransform& rect = RectTransform::Of(Owner());
        rect.SetAnchors({{0.5f, anchor}, {0.5f, anchor}});
        // The pivot shares the anchor's height, so at offset 0 a top banner touches the upper edge
        // and a bottom one the lower.
        rect.SetPivot({0.5f, anchor});
        rect.SetAnchoredPosition({0, offset * dp});
        rect.SetSizeDelta(size);

        GameObject& content = Owner().Child("content");
        // The smaller ratio scales both axes, so the content fits without distortion: 320x50 in a
        // room of 728x90 gives min(2.275, 1.8) = 1.8.
        const Vec2 room = size / content.Require<RectTransform>().Size();
        content.transform.localScale = Vec3(std::min(room.x, room.y));
    }

private:
    // The anchor's height in the screen, and the distance from it.
    std::pair<float, float> Anchoring() const {
        // Positive offsets go up, hence the minus for the top. In the center the margins work
        // against each other: 10 above and 30 below lift the banner by 20.
        if (_slot.position == BannerSlot::Position::Top) return {1, -_slot.topMargin};
        if (_slot.position == BannerSlot::Position::Center) return {0.5f, _slot.bottomMargin - _slot.topMargin};
        return {0, _slot.bottomMargin};
    }

    BannerSlot _slot;
};

class PageView final : public Component {
public:
    // _rewarded has to be remembered, as onReward is emptied when the reward is paid. It reads
    // _page, which must stay declared before it.
    explicit PageView(AdPage page) : _page(std::move(page)), _rewarded(_page.onReward != nullptr) {}

private:
    void Awake() override {
        Part("heading").Require<Label>().text = _page.heading;
        Part("caption").Require<Label>().text = _page.caption;
        Part("close").Require<Button>().OnClick += {this, &PageView::Close};
        if (!_page.cover.empty()) _cover = Foreground::Cover(_page.cover);
        Refresh();
    }

    // Game time stands behind an ad.
    void Update() override {
        _seconds += Time::UnscaledDelta();
        // The callback is taken out before it runs, so the reward is paid once at most. A page
        // closed before this point never pays it.
        if (_page.onReward && Remaining(_page.rewardAfter) == 0) std::exchange(_page.onReward, nullptr)();
        Refresh();
    }

    void Refresh() {
        // At 2.9995 s a mark of 3 already counts as reached, while at 2.5 s it still shows 1.
        const int untilClosable = Remaining(_page.closableAfter);
        Part("close").SetActive(untilClosable == 0);
        Part("countdown").SetActive(untilClosable > 0);
        Part("countdown/text").Require<Label>().text = std::to_string(untilClosable);

        const double length = _rewarded ? _page.rewardAfter : _page.closableAfter;
        // A length of 0 counts as full and avoids the division. Halfway through, the fill is 56 +
        // 644 / 2 = 378 wide.
        const float progress = length > 0 ? static_cast<float>(std::min(_seconds / length, 1.0)) : 1;
        Part("bar").SetActive(length > 0);
        Part("bar/fill").Require<RectTransform>().SetSizeDelta({std::lerp(56.f, 700.f, progress), 56});
        Part("status").Require<Label>().text = Status();

        const auto time = static_cast<float>(_seconds);
        Part("picture/lifted").Require<RectTransform>().SetAnchoredPosition({0, 3.95f + 0.12f * std::sin(time * 3)});
    }

    std::string Status() const {
        if (_page.onReward) return fmt::format("Your reward in {} s", Remaining(_page.rewardAfter));
        if (_rewarded) return "Reward earned!";
        return Remaining(_page.closableAfter) > 0 ? "Back in a moment" : "Close to play on";
    }

    void Close() {
        Owner().DestroyImmediate();
        _cover.Disconnect();
        _page.onClosed();
    }

    // Whole seconds, forgiving what summed frames lose.
    int Remaining(double mark) const { return std::max(0, static_cast<int>(std::ceil(mark - _seconds - 1e-3))); }
    GameObject& Part(std::string_view path) const { return Owner().Child("safe").Child(path); }

    AdPage _page;
    const bool _rewarded;
    Connection _cover;
    double _seconds = 0;
};

}  // namespace

float ScreenDensity() {
    return Screen::Get().dpi / 160;
}

GameObject& ShowBannerView(const BannerSlot& slot, const std::string& caption, std::function<void()> onTapped) {
    GameObject& root = Instantiate("Banner");
    GameObject& banner = root.Child("safe/banner");
    banner.Child("content/caption").Require<Label>().text = caption;
    banner.Require<Button>().OnClick += std::move(onTapped);
    // Arranged at once, so the banner has its size and place before the caller gets it.
    banner.AddComponent<BannerView>(slot).Arrange();
    return root;
}

void ShowAdPage(AdPage page) {
    Instantiate("AdPage").AddComponent<PageView>(std::move(page));
}

}  // namespace StandIns
