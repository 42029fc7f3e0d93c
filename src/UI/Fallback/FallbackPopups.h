// The two popups of the immediate-mode HUD. They may be open together.
#pragma once

namespace Keepstone
{

class GameManager;
class ImmediateGui;

/// Recruits heroes, upgrades the selected one and sells base equipment.
void DrawShopPopup(ImmediateGui& gui, GameManager& run);

/// The selected hero's items and the inventory. Without a selected hero it closes itself.
void DrawEquipmentPopup(ImmediateGui& gui, GameManager& run);

} // namespace Keepstone
