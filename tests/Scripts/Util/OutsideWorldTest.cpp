// Reminders, mail and vibration, as they reach the device.
#include <cstdlib>
#include <ctime>
#include <set>

#include "Engine/Core/Strings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Util/ExternalUtil.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Scripts/Util/NotificationUtil.h"
#include "Scripts/Util/VibrateUtil.h"
#include "Support/Support.h"
#include "drive/Driver.h"

namespace {

using namespace Quillmere::Scripts;
using namespace std::chrono;
using Data::GameArchives::GetConfig;
using testing::HasSubstr;
using testing::StartsWith;

// Reads the records of one outbox and keeps those with the given call, in the order they were
// written. The driver need not be passed, as Outbox is static.
std::vector<Json> Calls(const std::string& outbox, std::string_view call) {
    auto records = Drive::Driver::Outbox(outbox);
    std::erase_if(records, [&](const Json& record) { return record.at("call") != call; });
    return records;
}

TEST(Reminders, ComeAtTheNextLocalOccurrenceOfTheirSlot) {
    // An hour ahead of UTC, and two from Sunday, 31 March 2024.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the TZ value that was just set.
    tzset();
    // Builds a UTC time by adding days to 1 March, so a day past 31 runs on into April: day 36 is
    // 5 April.
    const auto march = [](int day, int hour, int minute = 0) -> Clock::UtcTime {
        return sys_days(2024y / March / 1) + days(day - 1) + hours(hour) + minutes(minute);
    };
    // Day 0 is Sunday; slot 0 is 16:00 and slot 1 is 20:00 local time, thus 15:00 and 19:00 UTC in
    // winter. A slot whose hour has begun moves on by a week, even at the exact minute. After the
    // clocks change on 31 March the same slots are 14:00 and 18:00 UTC, so adding whole days of 24
    // hours to a UTC time would be an hour off.
    const struct {
        const char* what;
        Clock::UtcTime now;
        int dayOfWeek, slot;
        Clock::UtcTime expected;
    } cases[]{
        {"a minute before", march(13, 14, 59), 3, 0, march(13, 15)},
        {"its hour has begun", march(13, 15), 3, 0, march(20, 15)},
        {"the later slot stays today", march(13, 15, 30), 3, 1, march(13, 19)},
        {"the later slot has begun", march(13, 19), 3, 1, march(20, 19)},
        {"a day that is past", march(13, 8), 2, 0, march(19, 15)},
        {"Wednesday here, Tuesday in UTC", march(12, 23, 30), 2, 1, march(19, 19)},
        {"over the change of the clocks", march(30, 8), 0, 0, march(31, 14)},
        {"into the next month", march(30, 8), 5, 1, march(36, 18)},
    };
    for (const auto& test : cases) {
        Clock::UseVirtual(test.now);
        EXPECT_EQ(NotificationUtil::CalculateTime(test.dayOfWeek, test.slot), test.expected) << test.what;
    }
    // Seven days with two slots give the indices 0 to 13; these are the nearest values outside on
    // either side.
    EXPECT_THROW(NotificationUtil::GetNotiTitleKey(14), std::out_of_range);
    EXPECT_THROW(NotificationUtil::GetNotiDesKey(-1), std::out_of_range);
}

TEST(Reminders, AreReplacedAtEveryStartInThePlayersLanguage) {
    // The first run schedules its reminders in English and then stores German, which the second
    // run picks up from the saved data.
    Testing::RunEarlierProcess([] {
        Drive::Driver game;
        game.Wait(1);
        GetConfig<Data::GameConfigs::UserConfig>().SetLocaleLanguage(Languages::Library::LocalLanguage::German);
    });
    Drive::Driver game;
    game.Wait(1);

    const auto all = Calls("notifications", "schedule");
    // Two starts with 14 reminders each. The first 14 are the English ones, and the loop below
    // indexes into them, so the count has to be asserted.
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all[0]["title"], "Get ready to make a breakthrough! 💥");
    EXPECT_EQ(all[13]["text"], "Ready for a challenge? Quillmere is here to test your skills!🍾");

    std::vector<Json> pending;
    // Replays the outbox as a device would, in order. If the second start did not cancel first, 28
    // reminders would remain instead of 14.
    for (const Json& record : game.Outbox("notifications")) {
        if (record["call"] == "cancelAllScheduled") pending.clear();
        if (record["call"] == "schedule") pending.push_back(record);
    }
    ASSERT_EQ(pending.size(), 14u);
    std::set<int> ids;
    for (int i = 0; i < 14; ++i) {
        const Json& reminder = pending[i];
        SCOPED_TRACE(reminder.dump());
        ids.insert(reminder["id"].get<int>());
        // Index i stands for the same day and slot in both runs, so a different text shows the
        // change of language.
        EXPECT_NE(reminder["title"], all[i]["title"]);
        EXPECT_NE(reminder["text"], all[i]["text"]);
        EXPECT_EQ(reminder["channel"], "Game_Channel");
        EXPECT_EQ(reminder["number"], 1);
        EXPECT_THAT(reminder["data"].get<std::string>(), testing::ContainsRegex("item1.+item2"));

        // The record holds milliseconds, while time_t counts seconds here.
        const std::time_t time = reminder["fireTime"].get<std::int64_t>() / 1000;
        const std::tm local = *std::localtime(&time);
        // Reminders are ordered by day and then slot: index 13 is Saturday (13 / 2 = 6) at 20:00.
        EXPECT_EQ(local.tm_wday, i / 2);
        EXPECT_EQ(local.tm_hour, i % 2 == 0 ? 16 : 20);
    }
    EXPECT_EQ(ids.size(), 14u);
}

TEST(FeedbackMail, KeepsAnyTextInsideItsField) {
    // The device model contains characters that have a meaning in a URL. Left raw, the & would
    // start another mail field and the # would end the query.
    Drive::Driver game({}, R"({"model": "R&D #1&bcc=x@example.com"})");
    game.Wait(0.1);
    ExternalUtil::OnFeedback(7);
    ExternalUtil::OnFeedback(7, "Ünï & co?");

    const auto opened = Calls("device", "openUrl");
    ASSERT_EQ(opened.size(), 2u);
    const std::string head = "mailto:support@example.com?subject=Feedback%20By%20Quillmere&body=";
    const std::string url = opened[0]["url"];
    ASSERT_THAT(url, StartsWith(head));
    // Nothing after the head may end the body field or break the address, so these characters must
    // appear only in escaped form.
    EXPECT_EQ(url.find_first_of("&#? \n", head.size()), std::string::npos);

    // Decoding must give back the model unchanged, which shows that it was escaped once and not
    // stripped.
    const std::string body = Strings::PercentDecode(url.substr(head.size()));
    EXPECT_THAT(body, StartsWith("\n*** Write your feedback below\n\n\n\n\n—————————————————\n"
                                 "*** DO NOT DELETE THIS SECTION!\n\nYour Device  : R&D #1&bcc=x@example.com \n"));
    EXPECT_THAT(body, HasSubstr("(level:7)\nUser Id      : "));
    // A subject passed in replaces the default. Its letters are escaped as UTF-8 bytes, so Ü
    // becomes %C3%9C, and a space becomes %20 rather than a plus sign.
    EXPECT_THAT(opened[1]["url"].get<std::string>(), HasSubstr("?subject=%C3%9Cn%C3%AF%20%26%20co%3F&body="));
}

TEST(Vibration, OnlyTheBuzzObeysTheSwitch) {
    Drive::Driver game;
    game.Wait(0.1);
    VibrateUtil::VibrateOneShot();
    GetConfig<Data::GameConfigs::SettingConfig>().SetVibrateEnable(false);
    VibrateUtil::VibrateOneShot();
    VibrateUtil::Haptic(Foundation::Kit::Vibrate::Vibrator::HapticMode::Heavy);

    // Comparing the whole list shows that the buzz before the switch was recorded and the one
    // after it was not. The haptic call also came after the switch and still reaches the device.
    EXPECT_EQ(Json(Calls("device", "vibrate")).dump(), R"([{"call":"vibrate","milliseconds":50,"amplitude":130}])");
    EXPECT_EQ(Calls("device", "haptic").size(), 1u);
}

}  // namespace
