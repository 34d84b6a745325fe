/*
 * Hands web links and mail drafts to the device's URL opener. OnFeedback fills a mail body with
 * localized texts and facts about the device and the player, OnOpenEmail turns it into a mailto
 * link, and OnOpenUrl opens that. The support address comes from the LinkSetting asset, whose four
 * fields are all required.
 */
#include "Scripts/Util/ExternalUtil.h"

#include <fmt/format.h>

#include "Device/Services.h"
#include "Device/System.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Zelkor/Analysis/Utils/AndroidCallBridge.h"

namespace Quillmere::Scripts::Util {

std::shared_ptr<const LinkSetting> LinkSetting::Get() {
    return Engine::Assets::Load<LinkSetting>(Resources::NameOf("Settings/LinkSetting"));
}

void LinkSetting::Read(Field fields) {
    fields.Require("supportEmail", supportEmail);
    fields.Require("storeUrl", storeUrl);
    fields.Require("soundCreditsUrl", soundCreditsUrl);
    fields.Require("soundCreditsHost", soundCreditsHost);
}

void ExternalUtil::OnFeedback(int level, std::string_view subject) {
    // The arguments fill the placeholders strictly in order, so a new line in the text needs its
    // argument at the same place. A missing translation or client id leaves a blank instead of
    // stopping the mail.
    const std::string body = fmt::format(
        "\n*** {}\n\n\n\n\n"
        "—————————————————\n"
        "*** {}\n\n"
        "Your Device  : {} \n"
        "Your System  : {}\n"
        "Your Version : {}(level:{})\n"
        "User Id      : {}\n"
        "—————————————————\n",
        LocaleUtil::GetLocalText("ContactUs_Text_2").value_or(""),
        LocaleUtil::GetLocalText("ContactUs_Text_1").value_or(""), Device::Info().deviceModel,
        Device::Info().operatingSystem, Application::Info().version, level,
        Zelkor::Analysis::Utils::ApplicationExtension::GetClientId().value_or(""));
    // The setting returned by Get() lives until this statement ends, so the view of its address
    // stays valid during the call.
    OnOpenEmail(LinkSetting::Get()->supportEmail, subject.empty() ? "Feedback By Quillmere" : subject, body);
}

void ExternalUtil::OnOpenEmail(std::string_view email, std::string_view subject, std::string_view body) {
    // Subject and body are encoded because a line break or "&" in them would break the link; "&"
    // becomes "%26". The address goes in as it is.
    OnOpenUrl(fmt::format("mailto:{}?subject={}&body={}", email, Strings::PercentEncode(subject),
                          Strings::PercentEncode(body)));
}

void ExternalUtil::OnOpenUrl(const std::string& url) {
    Device::Get<Device::UrlOpener>().Open(url);
}

}  // namespace Quillmere::Scripts::Util
