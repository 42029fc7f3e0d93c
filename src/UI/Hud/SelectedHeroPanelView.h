// The widgets of the selected-hero panel. Its template and its code-built form both fill these references, so that one
// refresh serves either.
#pragma once

#include "Engine/Widgets/WidgetRect.h"

#include <vector>

namespace Keepstone
{

class ButtonWidget;
class ImageWidget;
class TextLabel;

class SelectedHeroPanelView final : public Widget
{
public:
    Handle<ButtonWidget> CloseButton; ///< Optional.
    Handle<TextLabel> HeroTitleText;
    Handle<TextLabel> HeroStatsText;
    Handle<ButtonWidget> PassiveSkillButton; ///< Optional.
    Handle<ImageWidget> PassiveSkillIcon;
    Handle<TextLabel> PassiveSkillNameText;
    Handle<TextLabel> PassiveSkillDescriptionText;
    Handle<ButtonWidget> ActiveSkillButton; ///< Optional.
    Handle<ImageWidget> ActiveSkillIcon;
    Handle<ImageWidget> ActiveManaFill;
    Handle<TextLabel> ActiveSkillNameText;
    Handle<TextLabel> ActiveSkillStateText;
    Handle<WidgetRect> SkillTooltip;               ///< Optional.
    Handle<TextLabel> SkillTooltipTitleText;       ///< Needed only with the tooltip.
    Handle<TextLabel> SkillTooltipDescriptionText; ///< Needed only with the tooltip.
    Handle<TextLabel> EquipmentText;
    std::vector<Handle<ButtonWidget>> EquipmentSlotButtons; ///< Empty entries are skipped.
    std::vector<Handle<TextLabel>> EquipmentSlotLabels;     ///< Empty entries are skipped.
    Handle<TextLabel> UpgradePreviewText;
    Handle<ButtonWidget> UpgradeButton;
    Handle<TextLabel> UpgradeButtonText;
    Handle<ImageWidget> UpgradeCoinIcon; ///< Optional.
    Handle<TextLabel> UpgradeCostText;
    Handle<ButtonWidget> SellButton;
    Handle<TextLabel> SellButtonText;
    Handle<ImageWidget> SellCoinIcon; ///< Optional.
    Handle<TextLabel> SellValueText;  ///< Optional.

    /// Throws ContentError, naming the first reference that is needed and empty.
    void Validate() const;

    void Describe(Fields& fields) override;
};

} // namespace Keepstone
