/*
 * Shows pages in a platform web view that hangs on one scene object, held in a static reference
 * that the functions share. OpenUrlInner starts the routine Visit, which makes or reuses that
 * object, sets its callbacks and layout, and loads the page, copying a shipped one to the data
 * folder first. Close destroys the object, and the next visit then makes a new one.
 */
#include "Zelkor/Core/Utils/WebUtil.h"

#include <fmt/format.h>

#include "Device/Services.h"
#include "Device/System.h"
#include "Device/WebView.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Workers.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Initializer/IContext.h"

namespace Zelkor::Core::Utils::WebUtil {
namespace {

using namespace Engine;

// Ties the platform's view to a scene object, so that it goes with its scene.
struct WebViewObject : Component {
    void OnDestroy() override { view.reset(); }
    std::unique_ptr<Device::WebView> view = Device::Get<Device::WebViews>().Create();
};

Ref<WebViewObject>& CurrentWebViewObject() {
    static auto& current = *new Ref<WebViewObject>;
    return current;
}

// The callback keeps only a view of `name`, so pass a text that outlives it, as the literals here
// do.
Device::WebView::Options::Callback LogAs(std::string_view name) {
    return [name](const std::string& message) { Engine::Log::Info(fmt::format("{}[{}]", name, message)); };
}

void OnLoaded(const std::string& message) {
    LogAs("CallOnLoaded")(message);
    if (const auto& current = CurrentWebViewObject())
        current->view->EvaluateScript("Bridge.call('ua=' + navigator.userAgent)");
}

Task<> Download(std::string url, std::shared_ptr<std::string> bytes) {
    *bytes = co_await Workers::Run(std::bind_front(Http::Get, Http::Request{url}), Workers::Job::Long);
}

Routine Visit(std::string url) {
    Ref<WebViewObject>& current = CurrentWebViewObject();
    if (!current) current = GameObject::Create("WebViewObject").AddComponent<WebViewObject>();
    // A copy, because `current` refers to the shared static, which can come to hold another view
    // while a download is awaited. The test at the end must ask about the view this visit began
    // with.
    const Ref<WebViewObject> object = current;
    object->view->Init({.onMessage = LogAs("CallFromJS"),
                        .onError = LogAs("CallOnError"),
                        .onStarted = LogAs("CallOnStarted"),
                        .onLoaded = OnLoaded,
                        .onHooked = LogAs("CallOnHooked")});
    object->view->SetMargins(0, 0, 0, Screen::Get().height / 4, false);
    object->view->SetVisibility(true);

    if (!url.starts_with("http")) {
        // The view cannot read inside the app's package, so it gets a copy.
        const std::string shipped = Device::Get<Device::WebViews>().ShippedPages();
        Path copy;
        // The page goes last: its companions are then in place before it loads, and `copy` is left
        // holding its path. For "help.html" the files are help.jpg, help.js and help.html.
        for (const char* extension : {".jpg", ".js", ".html"}) {
            const std::string name = Strings::Replace(url, ".html", extension);
            const std::string source = shipped + '/' + name;
            const auto bytes = std::make_shared<std::string>();
            if (source.find("://") == source.npos) {
                *bytes = Files().ReadAll(source);
            } else {
                const Task<> download = Download(source, bytes);
                co_yield download;
                download.Result();
            }
            copy = Application::Info().dataFolder / name;
            Files().WriteAll(copy, *bytes);
        }
        url = "file://" + copy.string();
    }
    // The view may have been closed while a download was awaited. Only spaces are escaped, so "my
    // page.html" becomes "my%20page.html".
    if (object) object->view->LoadUrl(Strings::Replace(url, " ", "%20"));
}

}  // namespace

void OpenUrl(const std::string& url, OpenMode mode) {
    if (mode == OpenMode::Outer) Device::Get<Device::UrlOpener>().Open(url);
    if (mode == OpenMode::Inner) OpenUrlInner(url);
}

void OpenUrlInner(const std::string& url) {
    Foundation::Initializer::IContext::VeltraContext::Instance().StartCoroutine(Visit(url));
}

void Close() {
    if (const auto& current = CurrentWebViewObject()) current->Owner().DestroyImmediate();
}

bool WebViewIsDisplaying() {
    return static_cast<bool>(CurrentWebViewObject());
}

// Lasts until the next OpenUrlInner, since Visit sets its own margins each time.
void SetMargins(int left, int top, int right, int bottom, bool relative) {
    CurrentWebViewObject()->view->SetMargins(left, top, right, bottom, relative);
}

}  // namespace Zelkor::Core::Utils::WebUtil
