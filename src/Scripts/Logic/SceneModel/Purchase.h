// What a purchase stores, in an order that a kill at any moment cannot turn against the player. Main thread only.
#pragma once

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic::SceneModel {

// Stores the item as built and puts the next one on offer, whose id it returns. After a diorama's last item it returns
// -1, and has completed that diorama and opened the next. All of it reaches the disk together, or none.
int StorePurchase(int sceneID, int itemID);

// Takes the price of the item that was just announced. The stars are in another archive than the dioramas, so this
// waits the few frames until the item is on the disk: a kill in between gives it away, and never loses the stars.
Task<> PayForItem(int price);

}  // namespace Quillmere::Scripts::Logic::SceneModel
