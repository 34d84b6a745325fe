// Shows web pages, in the one in-app view or in the system's browser. Main thread only.
#pragma once

#include <string>

namespace Zelkor::Core::Utils {

enum class OpenMode { Inner, Outer };

namespace WebUtil {

void OpenUrl(const std::string& url, OpenMode mode);
// `url` starts with "http", or names a shipped ".html" page, which has a ".jpg" and a ".js" of the same name. The view
// exists when this returns; a page that cannot be loaded is logged, and leaves it empty.
void OpenUrlInner(const std::string& url);
void Close();

bool WebViewIsDisplaying();
// Throws unless the view is displaying.
void SetMargins(int left, int top, int right, int bottom, bool relative);

}  // namespace WebUtil
}  // namespace Zelkor::Core::Utils
