/*
 * Names each widget reference of the panel and checks that the needed ones are filled. Describe
 * hands the references to the visitor it is given, while Validate reads whatever has been filled
 * in by then, so it belongs after the template or the code has set them. Both use the field's own
 * name as the string, so an error points straight to the entry that is missing.
 */
#include "UI/Hud/SelectedHeroPanelView.h"

#include "Engine/Resources/Resources.h"
#include "Engine/Widgets/ButtonWidget.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/TextLabel.h"

namespace Keepstone
{

// Stops at the first empty reference, so the order of the calls decides which name is reported
// when several are missing. CloseButton, both skill buttons, both coin icons, SellValueText and
// the two equipment slot lists are not checked here, so code that uses them has to test them
// itself.
void SelectedHeroPanelView::Validate() const
{
    const auto require = [](std::string_view name, const auto& reference) {
        if (!reference)
            throw ContentError(fmt::format("The SelectedHeroPanel template lacks \"{}\".", name));
    };
    require("HeroTitleText", HeroTitleText);
    require("HeroStatsText", HeroStatsText);
    require("PassiveSkillIcon", PassiveSkillIcon);
    require("PassiveSkillNameText", PassiveSkillNameText);
    require("PassiveSkillDescriptionText", PassiveSkillDescriptionText);
    require("ActiveSkillIcon", ActiveSkillIcon);
    require("ActiveManaFill", ActiveManaFill);
    require("ActiveSkillNameText", ActiveSkillNameText);
    require("ActiveSkillStateText", ActiveSkillStateText);
    require("EquipmentText", EquipmentText);
    require("UpgradePreviewText", UpgradePreviewText);
    require("UpgradeButton", UpgradeButton);
    require("UpgradeButtonText", UpgradeButtonText);
    require("UpgradeCostText", UpgradeCostText);
    require("SellButton", SellButton);
    require("SellButtonText", SellButtonText);
    // A panel without a tooltip passes with both texts empty.
    if (SkillTooltip)
    {
        require("SkillTooltipTitleText", SkillTooltipTitleText);
        require("SkillTooltipDescriptionText", SkillTooltipDescriptionText);
    }
}

// A new reference needs a line here and, if the panel cannot do without it, one in Validate.
void SelectedHeroPanelView::Describe(Fields& fields)
{
    fields("CloseButton", CloseButton);
    fields("HeroTitleText", HeroTitleText);
    fields("HeroStatsText", HeroStatsText);
    fields("PassiveSkillButton", PassiveSkillButton);
    fields("PassiveSkillIcon", PassiveSkillIcon);
    fields("PassiveSkillNameText", PassiveSkillNameText);
    fields("PassiveSkillDescriptionText", PassiveSkillDescriptionText);
    fields("ActiveSkillButton", ActiveSkillButton);
    fields("ActiveSkillIcon", ActiveSkillIcon);
    fields("ActiveManaFill", ActiveManaFill);
    fields("ActiveSkillNameText", ActiveSkillNameText);
    fields("ActiveSkillStateText", ActiveSkillStateText);
    fields("SkillTooltip", SkillTooltip);
    fields("SkillTooltipTitleText", SkillTooltipTitleText);
    fields("SkillTooltipDescriptionText", SkillTooltipDescriptionText);
    fields("EquipmentText", EquipmentText);
    fields("EquipmentSlotButtons", EquipmentSlotButtons);
    fields("EquipmentSlotLabels", EquipmentSlotLabels);
    fields("UpgradePreviewText", UpgradePreviewText);
    fields("UpgradeButton", UpgradeButton);
    fields("UpgradeButtonText", UpgradeButtonText);
    fields("UpgradeCoinIcon", UpgradeCoinIcon);
    fields("UpgradeCostText", UpgradeCostText);
    fields("SellButton", SellButton);
    fields("SellButtonText", SellButtonText);
    fields("SellCoinIcon", SellCoinIcon);
    fields("SellValueText", SellValueText);
}

} // namespace Keepstone
