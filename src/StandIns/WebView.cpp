/*
 * Shows shipped HTML pages as labels in a scroll view, in place of a phone's web view. LoadUrl
 * reads a local file, Show turns its blocks into objects made from templates, and Report tells the
 * caller the outcome a frame later. Init must come before LoadUrl, which calls the option
 * callbacks. The page object exists from construction and is destroyed with the view.
 */
#include "Device/WebView.h"

#include "Device/Services.h"
#include "Device/System.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Wait.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollView.h"
#include "StandIns/Html.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

using namespace Engine;

constexpr std::string_view FileScheme = "file://";
constexpr auto UnreachablePage = "<h1>No connection</h1><p>This page could not be loaded.</p>";

// Hands a tapped link to the system's browser.
class PageLinks final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        Label& label = Owner().Require<Label>();
        // A negative index means that the tap hit no link. A link's id is the address to open.
        const int link = label.LinkAt(event.position);
        if (link >= 0) Device::Get<Device::UrlOpener>().Open(label.GetLayout().Links()[link].id);
    }
};

// Draws local pages with the engine's text. It runs no scripts and reaches no network.
class WebViewStandIn final : public Device::WebView {
public:
    ~WebViewStandIn() override {
        if (_root) _root->DestroyImmediate();
    }

    void Init(Options options) override { _options = std::move(options); }

    void SetMargins(int left, int top, int right, int bottom, bool) override {
        const Vec2 screen = Screen::Get().Size();
        // Margins are in pixels and anchors are fractions measured from the bottom left. On a 1000
        // by 2000 screen, a top margin of 200 and a bottom one of 100 give a page from 0.05 to 0.9
        // of the height.
        _root->Child("page").Require<RectTransform>().SetAnchors(
            {Vec2(left, bottom) / screen, 1.f - Vec2(right, top) / screen});
    }

    void SetVisibility(bool visible) override { _root->SetActive(visible); }

    void LoadUrl(const std::string& url) override {
        _options.onStarted(url);
        std::optional<std::string> html;
        // Any other scheme leaves `html` empty, as a missing file does, so both show the
        // unreachable page and report onError.
        if (url.starts_with(FileScheme))
            html = Files().ReadIfExists(Strings::Replace(url.substr(FileScheme.size()), "%20", " "));
        Show(html.value_or(UnreachablePage));
        Report(html ? _options.onLoaded : _options.onError, url, _root->DestroyToken());
    }

    void EvaluateScript(const std::string& script) override {
        if (script.find("navigator.userAgent") != script.npos)
            Report(_options.onMessage, "ua=StandIn", _root->DestroyToken());
    }

private:
    // Callback and text are taken by value because the coroutine outlives the call that started
    // it. The token ties the wait to the page object, so a view closed meanwhile gets no report.
    static Task<> Report(Options::Callback callback, std::string text, CancellationToken open) {
        co_await NextFrame(open);
        callback(text);
    }

    void Show(std::string_view html) {
        auto& scroll = _root->Child("page").Require<ScrollView>();
        GameObject& content = scroll.content->Owner();
        while (!content.Children().empty()) content.Children().back()->DestroyImmediate();
        for (HtmlBlock& block : ParseHtml(html)) {
            GameObject& object = Assets::Load<Template>("standins/WebView/" + block.tag)->Instantiate(&content);
            object.Require<Label>().text = std::move(block.richText);
            object.AddComponent<PageLinks>();
        }
        // Without this a new page would open at the scroll position of the last one.
        scroll.SetOffset({0, 0});
    }

    Ref<GameObject> _root = Assets::Load<Template>("standins/WebView/WebView")->Instantiate();
    Options _options;
};

class WebViewsStandIn final : public Device::WebViews {
public:
    std::unique_ptr<Device::WebView> Create() override { return std::make_unique<WebViewStandIn>(); }
    std::string ShippedPages() const override { return Assets::Locate("pages").string(); }
};

}  // namespace

void InstallWebView() {
    Device::Provide<Device::WebViews>(std::make_shared<WebViewsStandIn>());
}

}  // namespace StandIns
