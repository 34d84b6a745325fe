// The player's progress, possessions and one-time flags. Main thread only.
#pragma once

#include "Languages/Library/LocalLanguage.h"
#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class UserConfig : public BaseGameConfig {
public:
    // The chest's progress counts up to below this and starts again.
    static constexpr int ChestLevel = 8;

    using BaseGameConfig::BaseGameConfig;

    // The furthest classic level reached, from 0. Setting it also tells the analytics.
    int MaxNormalLevel() const;
    void SetMaxNormalLevel(int index);
    int LastArrivedNormalLevel() const;
    void SetLastArrivedNormalLevel(int level);
    int LastArrivedSpecialLevel() const;
    void SetLastArrivedSpecialLevel(int level);
    int LastPassedNormalLevel() const;
    void SetLastPassedNormalLevel(int level);
    int LastPassedSpecialLevel() const;
    void SetLastPassedSpecialLevel(int level);

    // Follows the device until the player has chosen a language.
    Languages::Library::LocalLanguage LocaleLanguage() const;
    void SetLocaleLanguage(Languages::Library::LocalLanguage language);

    // The props. Add and Reduce ignore a count that is not positive; no counter stops at zero.
    int GetUndoCount() const;
    void AddUndoCount(int count);
    void ReduceUndoCount(int count);
    void ChangeUndoCount(int delta);
    int GetBoltCount() const;
    void AddBoltCount(int count);
    void ReduceBoltCount(int count);
    void ChangeBoltCount(int delta);
    int GetHintCount() const;
    void AddHintCount(int count);
    void ReduceHintCount(int count);
    void ChangeHintCount(int delta);

    // The currencies. A count that is not positive is refused with an error in the log.
    int GetGoldCount() const;
    void AddGold(int count);
    void ReduceGold(int count);
    int GetLevelStarCount() const;
    void AddLevelStar(int count);
    void ReduceLevelStar(int count);

    int GetChestLevel() const;
    void UpdateChestLevel();

    bool IsFirstOpen() const;
    // Records that the first open is over.
    void SetFirstOpen();
    // Whether the privacy terms were accepted.
    bool IsPassWelcome() const;
    void SetIsPassWelcome(bool accepted);
    // Whether the player has given the top rating.
    bool IsScoreGuide() const;
    void SetScoreGuide();

private:
    void ChangeLevelStar(int delta);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
