// Sends the player out of the game: to the browser, the store or the mail app. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Assets/Field.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util {

// The addresses of this build: the resource "Settings/LinkSetting".
struct LinkSetting {
    static std::shared_ptr<const LinkSetting> Get();
    void Read(Field fields);

    std::string supportEmail;
    std::string storeUrl;
    std::string soundCreditsUrl;
    // What the settings panel shows of that address.
    std::string soundCreditsHost;
};

namespace ExternalUtil {

// Drafts a mail to the support, with the facts about this device. An empty subject gives the usual one.
void OnFeedback(int level, std::string_view subject = {});
// The subject and the body may be any text.
void OnOpenEmail(std::string_view email, std::string_view subject, std::string_view body);
void OnOpenUrl(const std::string& url);

}  // namespace ExternalUtil
}  // namespace Quillmere::Scripts::Util
