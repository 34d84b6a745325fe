/*
 * Holds the records that analytics share across the process and turns modes and actions into
 * reported values. Each record is created at its first use, and its accessor returns the same
 * object from then on, so a change is seen by every caller. RankLid reads the stored configuration
 * instead.
 */
#include "Scripts/Logic/Analysis/AnalysisMediation.h"

#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/AnalysisConfig.h"

namespace Quillmere::Scripts::AnalysisMediation {

namespace {

// The type is the key: two accessors that name the same T would share one object. It is never
// deleted, so it stays usable while other statics are destroyed at exit.
template <class T>
T& TheOne() {
    static T& holder = *new T;
    return holder;
}

}  // namespace

Data::Models::Analysis::GameActiveInfo& GameActiveInfo() {
    return TheOne<Data::Models::Analysis::GameActiveInfo>();
}

Scripts::OneLevelInfo& OneLevelInfo() {
    return TheOne<Scripts::OneLevelInfo>();
}

Scripts::OneRoundInfo& OneRoundInfo() {
    return TheOne<Scripts::OneRoundInfo>();
}

Scripts::ActionInfo& ActionInfo() {
    return TheOne<Scripts::ActionInfo>();
}

Scripts::FinishInfo& FinishInfo() {
    return TheOne<Scripts::FinishInfo>();
}

int RankLid() {
    return Data::GameArchives::GetConfig<Data::GameConfigs::AnalysisConfig>().GetCumulate();
}

int ToActivityID(LevelMode mode) {
    switch (mode) {
        case LevelMode::Classic:
            return 0;
        case LevelMode::Special:
            return 1;
    }
    // Reached only by a number cast to the enum that matches no mode.
    return -1;
}

std::string ToActivityName(LevelMode mode) {
    switch (mode) {
        case LevelMode::Classic:
            return "classic";
        case LevelMode::Special:
            return "special";
    }
    return "unknown";
}

int ToActionID(GameAction action) {
    switch (action) {
        case GameAction::Active:
            return 0;
        case GameAction::Cancel:
            return 1;
        case GameAction::Switch:
            return 2;
        case GameAction::AllSuccess:
            return 3;
        case GameAction::PartialSuccess:
            return 4;
        // The numbers start to repeat here: AddScrew gives 1 like Cancel, so an ID has a meaning
        // only together with its event.
        case GameAction::AddScrew:
            return 1;
        case GameAction::Undo:
            return 2;
        case GameAction::Restart:
            return 3;
        case GameAction::Hint:
            return 4;
    }
    return -1;
}

}  // namespace Quillmere::Scripts::AnalysisMediation
