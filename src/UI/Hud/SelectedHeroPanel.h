// The selected hero on the right of the screen: stats, skills, equipment, and the buttons that upgrade and sell it.
#pragma once

#include "Core/Data/HeroStats.h"
#include "UI/Hud/HeroEquipmentSlot.h"
#include "UI/Hud/HeroSkillTooltip.h"
#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class SelectedHeroPanel
{
public:
    explicit SelectedHeroPanel(const HudContext& hud);

    void Refresh(GameManager& run);

    /// As of the last refresh; none while the panel is hidden.
    HeroUnit* ShownHero() const;

    WidgetRect& Panel() const;
    HeroSkillTooltip& Tooltip() { return tooltip; }

    /// Moves the panel up on a short screen.
    void ApplyMobileLayout(float availableHeight) const;

private:
    void BindButtons();
    void ClearSelectedHero(GameManager& run);
    void OpenHeroEquipmentSlot(GameManager& run, int index) const;

    void ShowSkills(const HeroUnit& hero);
    void ShowStats(const HeroUnit& hero);
    void ShowEquipment(const HeroUnit& hero);
    void ShowUpgrade(const GameManager& run, const HeroUnit& hero);
    void ShowSale(const GameManager& run);

    const HudContext& context;
    Handle<SelectedHeroPanelView> view;
    HeroSkillTooltip tooltip;
    std::vector<HeroEquipmentSlot> slots;

    Handle<HeroUnit> shownHero;
    Watched<HeroStatsPtr, int, int, int> shownStats;
    Watched<size_t, int> shownItemCount;
    Watched<HeroStatsPtr, int, int> shownUpgrade;
    Watched<int> shownSellValue;
};

} // namespace Keepstone
