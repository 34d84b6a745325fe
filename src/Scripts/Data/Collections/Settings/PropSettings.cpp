/*
 * Changes the player's stock of currencies and props in the user config and, when asked, posts an
 * event about it. Constant counters pair the function that reads an amount with the event that
 * announces it, and the grants and spends pass Change a counter and the config method to call.
 * Amounts are not cached here but read from the config on each call.
 */
#include "Scripts/Data/Collections/Settings/PropSettings.h"

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/GameArchives.h"

namespace Quillmere::Scripts::Data::Collections::PropSettings {
namespace {

using User = GameConfigs::UserConfig;

// Both halves must belong to the same stock, since listeners to `updated` are sent what `amount`
// reads.
struct Counter {
    int (*amount)();
    EventID updated;
};

constexpr Counter Gold{GoldAmount, EventID::OnGoldUpdate};
constexpr Counter Stars{LevelStarAmount, EventID::OnLevelStarUpdate};
constexpr Counter Undos{UndoAmount, EventID::OnPropUndoUpdate};
constexpr Counter Bolts{AddBoltAmount, EventID::OnPropBoltUpdate};
constexpr Counter Hints{HintAmount, EventID::OnPropHintUpdate};

// The caller must pair the counter with a method that changes the same stock. The types do not
// enforce it, and a mismatch would return and post an amount that did not change.
int Change(const Counter& counter, void (User::*change)(int), int value, bool immediate) {
    const int previous = counter.amount();
    (UserConfig().*change)(value);
    // The amount is read again after the change, so listeners get the stored total: a grant of 5
    // on top of 20 posts 25 and returns 20. A grant of 0 still posts, with the amount as it was.
    if (immediate) GameEventHandler::Instance().PostEvent(counter.updated, counter.amount());
    return previous;
}

}  // namespace

GameConfigs::UserConfig& UserConfig() {
    return GameArchives::GetConfig<User>();
}

int GoldAmount() {
    return UserConfig().GetGoldCount();
}

int LevelStarAmount() {
    return UserConfig().GetLevelStarCount();
}

int UndoAmount() {
    return UserConfig().GetUndoCount();
}

int AddBoltAmount() {
    return UserConfig().GetBoltCount();
}

int HintAmount() {
    return UserConfig().GetHintCount();
}

int GetGold(int value, std::string_view /*page*/, std::string_view /*from*/, bool /*isAd*/, bool immediate) {
    return Change(Gold, &User::AddGold, value, immediate);
}

int UseGold(int value, std::string_view /*from*/, bool immediate) {
    return Change(Gold, &User::ReduceGold, value, immediate);
}

int GetLevelStar(int value, std::string_view /*page*/, std::string_view /*from*/, bool /*isAd*/, bool immediate) {
    return Change(Stars, &User::AddLevelStar, value, immediate);
}

int UseLevelStar(int value, std::string_view /*from*/, bool immediate) {
    return Change(Stars, &User::ReduceLevelStar, value, immediate);
}

int GetPropUndo(int value, std::string_view /*from*/, bool /*isAd*/, bool immediate) {
    return Change(Undos, &User::AddUndoCount, value, immediate);
}

int UsePropUndo(int value, std::string_view /*from*/, bool immediate) {
    return Change(Undos, &User::ReduceUndoCount, value, immediate);
}

int GetPropAddBolt(int value, std::string_view /*from*/, bool /*isAd*/, bool immediate) {
    return Change(Bolts, &User::AddBoltCount, value, immediate);
}

int UsePropBolt(int value, std::string_view /*from*/, bool immediate) {
    return Change(Bolts, &User::ReduceBoltCount, value, immediate);
}

int GetPropHint(int value, std::string_view /*from*/, bool /*isAd*/, bool immediate) {
    return Change(Hints, &User::AddHintCount, value, immediate);
}

int UsePropHint(int value, std::string_view /*from*/, bool immediate) {
    return Change(Hints, &User::ReduceHintCount, value, immediate);
}

}  // namespace Quillmere::Scripts::Data::Collections::PropSettings
