// The authored templates that the run shop is built from. Their children are bound by name.
#pragma once

#include "Engine/Scene/Template.h"

namespace Keepstone
{

struct VelmoorSentrelShopPageAssets
{
    static constexpr std::string_view ResourcePath = "UI/VelmoorSentrelShopPages";

    Asset<Template> EquipmentDeck;
    Asset<Template> EquipmentShop;
    Asset<Template> RecipeCrafting;
    Asset<Template> RecruitHeroes;
    Asset<Template> InventoryCard;
    Asset<Template> ActionButton;
    Asset<Template> DeploymentTag; ///< For the HUD's tray; the shop itself does without it.

    bool IsComplete() const
    {
        return EquipmentDeck && EquipmentShop && RecipeCrafting && RecruitHeroes && InventoryCard && ActionButton;
    }

    void Describe(Fields& fields)
    {
        fields("EquipmentDeck", EquipmentDeck);
        fields("EquipmentShop", EquipmentShop);
        fields("RecipeCrafting", RecipeCrafting);
        fields("RecruitHeroes", RecruitHeroes);
        fields("InventoryCard", InventoryCard);
        fields("ActionButton", ActionButton);
        fields("DeploymentTag", DeploymentTag);
    }
};

} // namespace Keepstone
