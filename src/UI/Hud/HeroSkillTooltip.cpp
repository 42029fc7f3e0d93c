/*
 * Holds the open skill as its only state and writes that skill's texts into the panel's widgets.
 * Toggle opens, switches or closes; Refresh rewrites an open tooltip only when the skill, the
 * maximum mana or the rune line has changed.
 */
#include "UI/Hud/HeroSkillTooltip.h"

#include "Core/Data/EquipmentIds.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "UI/Hud/SelectedHeroPanelView.h"
#include "UI/Kit/HudWidgets.h"

namespace Keepstone
{
namespace
{

using SkillTexts::SkillSlot;

constexpr FontSizeRange BodySizes{12.0f, 19.0f};

bool CarriesGrimoire(const HeroUnit& hero)
{
    return std::ranges::any_of(
        hero.equipment, [](const EquippedItemPtr& item) { return item && item->Is(EquipmentIds::PsionicGrimoire); });
}

} // namespace

HeroSkillTooltip::HeroSkillTooltip(SelectedHeroPanelView& panel) : view(panel)
{
    Close();
}

void HeroSkillTooltip::Toggle(GameManager& run, SkillSlot skill)
{
    const HeroUnit* hero = run.SelectedHero();
    // These are checked before a skill is stored, because Refresh dereferences hero and definition
    // without asking.
    if (hero == nullptr || !hero->def || !view->SkillTooltip)
        return;
    if (shownSkill == skill)
    {
        Close();
        return;
    }
    shownSkill = skill;
    SetShown(*view->SkillTooltip, true);
    Refresh(run);
}

void HeroSkillTooltip::Close()
{
    shownSkill.reset();
    // The watched values do not include the hero. Without forgetting them, reopening the same
    // skill for another hero with equal mana and runes would leave the previous hero's text.
    shownTexts.Forget();
    if (view->SkillTooltip)
        SetShown(*view->SkillTooltip, false);
}

void HeroSkillTooltip::Refresh(GameManager& run)
{
    if (!shownSkill)
        return;
    const HeroUnit& hero = *run.SelectedHero();
    const bool showsRunes = shownSkill == SkillSlot::Active && CarriesGrimoire(hero);
    const std::string runeLine = showsRunes ? '\n' + run.Artifacts().GetRuneSummary(&hero) : "";
    if (!shownTexts.Changed(*shownSkill, hero.MaxMana(), runeLine))
        return;

    view->SkillTooltipTitleText->SetText(SkillTexts::TooltipTitle(*hero.def, *shownSkill));
    view->SkillTooltipDescriptionText->SetText(SkillTexts::TooltipBody(*hero.def, *shownSkill, hero.MaxMana()) +
                                               runeLine);
    view->SkillTooltipDescriptionText->style.autoSize = BodySizes;
}

} // namespace Keepstone
