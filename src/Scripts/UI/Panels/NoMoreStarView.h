// Tells a player at home that an item costs more stars than they hold, and sends them to play. Main thread only.
#pragma once

#include "Scripts/Architecture/UI/BasePanel.h"
#include "Zelkor/Analysis/EventParameter.h"

namespace Quillmere::Scripts::UI {

class NoMoreStarView final : public TweenBasePanel {
public:
    // The diorama and the item that was tapped.
    void Init(int sceneID, int itemID);

private:
    void Awake() override;

    void OnClickPlay();
    void OnClickClose();
    Zelkor::Analysis::EventParameters Parameters() const;
    void SendClick(const char* result) const;

    int _sceneID = 0;
    int _itemID = 0;
};

}  // namespace Quillmere::Scripts::UI
