// The questions that the shop's panels keep asking about what the player owns. None of them allocates.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "UI/Kit/Signature.h"

namespace Keepstone
{

class GameManager;

bool IsInInventory(const GameManager& run, const EquippedItemPtr& item);
bool IsWornBySelectedHero(const GameManager& run, const EquippedItemPtr& item);
bool CanSelectedHeroEquip(const GameManager& run, const EquippedItemPtr& item);

/// Why the item cannot go on the selected hero; empty when it can.
std::string_view EquipRefusal(const GameManager& run, const EquippedItemPtr& item);

/// Changes with any addition, removal, reordering, level or experience.
Signature SignatureOf(const ItemList& items);

/// Covers the gold, the prices, every item and its owner, and the selected hero: all that a quote depends on.
Signature SignatureOfPossessions(const GameManager& run);

} // namespace Keepstone
