// The outside input of the analytics library: the legacy install profile, and the links and pages that it is handed.
#include <cstdint>
#include <cstdlib>

#include "Engine/Core/Strings.h"
#include "Engine/Net/Uri.h"
#include "StandIns/Html.h"
#include "Zelkor/Analysis/ICE/IncidentalProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    if (const auto profile = Zelkor::Analysis::ICE::IncidentalProperty::FromLegacyFile(bytes)) profile->ToString();
    Engine::Uri::Parse(bytes);
    StandIns::ParseHtml(bytes);

    const auto link = Engine::Uri::Parse("analysis://authority?campaign=" + Engine::Strings::PercentEncode(bytes));
    if (link->QueryValue("campaign") != bytes) std::abort();
    return 0;
}
