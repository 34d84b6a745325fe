// The platform's in-app browser. Main thread only, callbacks included.
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"

namespace Device {

// Shown over the game, and gone when it is dropped.
class WebView {
public:
    struct Options {
        using Callback = Engine::Delegate<const std::string&>;

        Callback onMessage;  // From the page's scripts.
        Callback onError;
        Callback onStarted;
        Callback onLoaded;
        Callback onHooked;
        bool transparent = false;
        bool zoom = true;
    };

    virtual ~WebView() = default;

    virtual void Init(Options options) = 0;
    // In screen pixels. Relative margins keep their share of the screen when its size changes.
    virtual void SetMargins(int left, int top, int right, int bottom, bool relative) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    // A script sends a message with Bridge.call(text).
    virtual void EvaluateScript(const std::string& script) = 0;
};

// A service of Device/Services.h.
class WebViews {
public:
    virtual ~WebViews() = default;
    virtual std::unique_ptr<WebView> Create() = 0;
    // Where the pages that ship with the app are: a folder, or a URL when they are inside the app's package.
    virtual std::string ShippedPages() const = 0;
};

}  // namespace Device
