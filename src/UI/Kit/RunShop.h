// What the battle HUD needs of the run shop, whose deck and pages share the screen with it.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Component.h"

namespace Keepstone
{

class GameManager;
class Template;

class RunShop : public Component
{
public:
    virtual void Bind(GameManager* run) = 0;

    virtual bool IsPageOpen() const = 0;
    virtual bool IsItemDetailsOpen() const = 0;
    virtual bool IsInventoryHoverOpen() const = 0;

    /// The top edge of the equipment deck, in canvas units above the bottom of the safe area.
    virtual float EquipmentDeckTop() const = 0;

    /// The template of the deployment tray's tags; none when the shop's assets lack it.
    virtual Asset<Template> DeploymentTag() const = 0;

    /// Closes everything of the shop.
    virtual void HandleEscape() = 0;

    /// One step of the back chain. False when the shop has nothing to close.
    virtual bool TryHandleBack() = 0;

    virtual void ApplyMobileLayout(float availableHeight) = 0;

    /// Opens the details of the item in that slot of the selected hero.
    virtual void SelectEquippedSlot(int index) = 0;
};

} // namespace Keepstone
