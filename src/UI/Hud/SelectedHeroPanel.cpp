/*
 * Keeps the panel in step with the run's selected hero. A refresh first decides whether the panel
 * is visible, then resets what belongs to the previous hero if the selection changed, and then
 * lets one method per section write its widgets. Several sections compare their inputs with the
 * last ones shown and skip the work when nothing changed. Clicks go the other way, as commands
 * that reach the run, the runtime shop or the tooltip.
 */
#include "UI/Hud/SelectedHeroPanel.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "Engine/Base/Format.h"
#include "Game/Heroes/HeroUnit.h"
#include "UI/Hud/SelectedHeroPanelBuilder.h"
#include "UI/Hud/SelectedHeroPanelView.h"

namespace Keepstone
{
namespace
{

using SkillTexts::Or;
using SkillTexts::SkillSlot;

// An absent button is skipped and its action dropped.
void RebindIfPresent(const Handle<ButtonWidget>& button, ClickAction action)
{
    if (button)
        RebindButton(*button, std::move(action));
}

void ShowIfPresent(const Handle<Component>& widget, bool shown)
{
    if (widget)
        SetShown(*widget, shown);
}

void ShowIcon(ImageWidget& image, const Asset<Sprite>& icon)
{
    image.SetSprite(icon);
    image.SetColor(Color::White());
}

} // namespace

SelectedHeroPanel::SelectedHeroPanel(const HudContext& hud)
    : context(hud), view(BuildSelectedHeroPanel(hud.kit, *hud.safeArea)), tooltip(*view)
{
    for (const Handle<TextLabel>& label : view->EquipmentSlotLabels)
    {
        if (label)
            slots.emplace_back(*label);
    }
    BindButtons();
    // With a runtime shop the panel has to be shorter, so the rows from the builder are moved
    // closer together before the first showing.
    if (hud.runtimeShop)
        ApplyRuntimeSelectedHeroLayout(*view);
    SetShown(*view, false);
}

void SelectedHeroPanel::BindButtons()
{
    // The commands capture this object, so it must stay at its address for as long as the buttons
    // can be clicked.
    const auto toggle = [this](SkillSlot skill) {
        return context.Command([this, skill](GameManager& run) { tooltip.Toggle(run, skill); });
    };
    RebindIfPresent(view->CloseButton, context.Command([this](GameManager& run) { ClearSelectedHero(run); }));
    RebindIfPresent(view->PassiveSkillButton, toggle(SkillSlot::Passive));
    RebindIfPresent(view->ActiveSkillButton, toggle(SkillSlot::Active));
    // The index is captured by value, so each button keeps the number of its own slot.
    for (int index = 0; const Handle<ButtonWidget>& slot : view->EquipmentSlotButtons)
    {
        RebindIfPresent(slot, context.Command([this, index](GameManager& run) { OpenHeroEquipmentSlot(run, index); }));
        ++index;
    }
    RebindButton(*view->UpgradeButton, context.Command(&GameManager::UpgradeSelectedHero));
    RebindButton(*view->SellButton, context.Command(&GameManager::SellSelectedHero));
}

HeroUnit* SelectedHeroPanel::ShownHero() const
{
    return shownHero.Get();
}

WidgetRect& SelectedHeroPanel::Panel() const
{
    return view->GetRect();
}

void SelectedHeroPanel::ApplyMobileLayout(float availableHeight) const
{
    constexpr float MinMargin = 16.0f;
    // The space left above the panel once 16 units are kept free below it. For a panel 640 high,
    // an available height of 800 leaves 144, so the top margin drops from its usual 178 to 144.
    // The margin never goes below 16, even when the panel then has less room at the bottom.
    const float spare = availableHeight - Panel().Height() - MinMargin;
    Panel().anchoredPosition = {SelectedHeroPanelPosition.x, -Clamp(spare, MinMargin, -SelectedHeroPanelPosition.y)};
}

void SelectedHeroPanel::ClearSelectedHero(GameManager& run)
{
    // Tooltip and equipment view belong to the selection, so they are closed before it is dropped.
    // The panel itself hides at the next refresh.
    tooltip.Close();
    run.CloseEquipment();
    run.SetSelectedHero(nullptr);
}

void SelectedHeroPanel::OpenHeroEquipmentSlot(GameManager& run, int index) const
{
    // The runtime shop selects the clicked slot. Without it the index has no use, and the
    // equipment view as a whole is toggled.
    if (context.runtimeShop)
        context.runtimeShop->SelectEquippedSlot(index);
    else
        run.ToggleEquipment();
}

void SelectedHeroPanel::Refresh(GameManager& run)
{
    HeroUnit* hero = run.SelectedHero();
    // The methods below dereference the definition and the stats without a check, so a hero
    // lacking either must not get past this point.
    const bool shown = hero != nullptr && hero->def && hero->stats && !run.GameOver() && !context.IsShopPageOpen();
    SetShown(*view, shown);
    if (!shown)
    {
        // Forgetting the hero makes the next showing count as a new selection, even if the same
        // hero is picked again.
        shownHero = nullptr;
        tooltip.Close();
        return;
    }

    // Skill texts and icons come from the definition alone, so they are written once per
    // selection. The tooltip closes so that it does not stay open from the previous hero.
    if (shownHero.Get() != hero)
    {
        shownHero = hero;
        tooltip.Close();
        ShowSkills(*hero);
    }
    ShowStats(*hero);
    tooltip.Refresh(run);
    ShowEquipment(*hero);
    ShowUpgrade(run, *hero);
    ShowSale(run);
}

void SelectedHeroPanel::ShowSkills(const HeroUnit& hero)
{
    const auto& theme = context.kit.Theme();
    ShowIcon(*view->ActiveSkillIcon, VelmoorSentrelIconResolver::ResolveActiveSkillIcon(theme, hero.def));
    ShowIcon(*view->PassiveSkillIcon, VelmoorSentrelIconResolver::ResolvePassiveSkillIcon(theme, hero.def));

    const SkillDefinition& passive = hero.def->passiveSkill;
    view->ActiveSkillNameText->SetText(Or(hero.def->activeSkill.skillName, "主动技能"));
    view->PassiveSkillNameText->SetText(passive.skillName.empty() ? "被动技能" : "被动 · " + passive.skillName);
    view->PassiveSkillDescriptionText->SetText(Or(passive.description, "暂无被动技能说明。"));
}

void SelectedHeroPanel::ShowStats(const HeroUnit& hero)
{
    const int mana = hero.currentMana;
    const int maxMana = hero.MaxMana();
    // One check covers the whole section, so a change of mana alone also reprints the title and
    // the stats.
    if (!shownStats.Changed(hero.stats, hero.level, mana, maxMana))
        return;

    const HeroStats& stats = *hero.stats;
    // An interval of 0.5 seconds gives 2.0 attacks per second. An interval of zero or less gives 0
    // instead of a division by zero.
    const float attacksPerSecond = stats.attackInterval > 0.0f ? 1.0f / stats.attackInterval : 0.0f;
    view->HeroTitleText->Print("{}  Lv.{}", hero.def->heroName, hero.level);
    view->HeroStatsText->Print("攻击<pos=88>{}\n攻速<pos=88>{}/秒\n射程<pos=88>{}\n蓝量<pos=88>{}/{}",
                               Format::Fixed(stats.damage, 0), Format::Fixed(attacksPerSecond, 1),
                               Format::Fixed(stats.range, 1), mana, maxMana);
    view->ActiveSkillStateText->Print("蓝量 {}/{} · 点击查看说明", mana, maxMana);

    WidgetRect& fill = view->ActiveManaFill->GetRect();
    // The right anchor is the filled fraction of the track: 30 of 120 mana puts it at 0.25. The
    // zero offsets make the fill end exactly there.
    fill.anchorMax = {InverseLerp(0.0f, static_cast<float>(maxMana), static_cast<float>(mana)), 1.0f};
    fill.SetOffsets({}, {});
}

void SelectedHeroPanel::ShowEquipment(const HeroUnit& hero)
{
    const ItemList& items = hero.equipment;
    if (shownItemCount.Changed(items.size(), hero.maxEquipmentSlots))
        view->EquipmentText->Print("装备  {} / {}", items.size(), hero.maxEquipmentSlots);
    // Runs at each refresh, because an item can be swapped without changing the count above. Slots
    // past the end of the list and empty entries both get a null definition.
    for (size_t index = 0; index < slots.size(); ++index)
        slots[index].Show(index < items.size() && items[index] ? items[index]->definition : nullptr);
}

void SelectedHeroPanel::ShowUpgrade(const GameManager& run, const HeroUnit& hero)
{
    const int cost = run.GetSelectedHeroUpgradeCost();
    const bool canLevel = hero.level < hero.def->maxLevel;
    // Set before the early return, since gold changes while hero and cost stay the same. A
    // negative cost also disables the button.
    view->UpgradeButton->interactable = canLevel && cost >= 0 && run.Gold() >= cost;
    if (!shownUpgrade.Changed(hero.stats, hero.level, cost))
        return;

    if (canLevel)
    {
        // The next level is computed only below the maximum, so no level beyond it is ever asked
        // for.
        view->UpgradePreviewText->Print("攻击  {}  →  {}", Format::Fixed(hero.stats->damage, 0),
                                        Format::Fixed(hero.CalculateStatsAtLevel(hero.level + 1).damage, 0));
    }
    else
        view->UpgradePreviewText->SetText("已达到最高等级");

    TextLabel& label = *view->UpgradeButtonText;
    label.SetText(canLevel ? "升级" : "已满级");
    label.style.alignment = TextAlignment::MiddleCenter;
    // At the maximum level the price line is hidden, so the label moves from 10 above the centre
    // to the centre.
    label.GetRect().Pin(Anchor::Center, {0.0f, canLevel ? 10.0f : 0.0f}, {104, 28});
    view->UpgradeCostText->Print("{}", cost);
    SetShown(*view->UpgradeCostText, canLevel);
    ShowIfPresent(view->UpgradeCoinIcon, canLevel);
}

void SelectedHeroPanel::ShowSale(const GameManager& run)
{
    const int value = run.GetSelectedHeroSellValue();
    // The section depends on the sale value alone, so all of it is written only when that changes.
    if (!shownSellValue.Changed(value))
        return;

    view->SellButton->interactable = true;
    view->SellButtonText->SetText("出售");
    ShowIfPresent(view->SellCoinIcon, true);
    ShowIfPresent(view->SellValueText, true);
    if (view->SellValueText)
        view->SellValueText->Print("{}", value);
}

} // namespace Keepstone
