/*
 * Builds a fixed panel once and afterwards rewrites its texts, sprites and button state in place.
 * The constructor adds the header, two skill cards and the offer from top to bottom, and keeps
 * handles to the parts that change. Show fills those parts from a hero definition and from the
 * run's recruit cost and gold. Recruiting itself is the owner's business: the confirm button runs
 * the action passed to the constructor, and Show takes the run as const.
 */
#include "UI/Fallback/ShopHeroInspector.h"

#include "Art/ArtAssets.h"
#include "Art/VelmoorSentrelIconResolver.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/GameHudHeroPortraitAlignment.h"
#include "UI/Kit/SkillTexts.h"

namespace Keepstone
{
namespace
{

using enum TextAlignment;
using namespace HudPalette;
using SkillTexts::Or;

/// The longest skill texts would run over the next card, or lose their end, at the usual size.
constexpr float SmallestDescriptionSize = 10.0f;

std::string ActiveDescription(const HeroDefinition& hero)
{
    // The text names at least 1 mana, so a definition with 0 still reads as a full bar of 1. The
    // same clamped value goes into both kinds of description.
    const int maxMana = std::max(hero.maxMana, 1);
    if (hero.activeKind == HeroActiveKind::FlowingSlash)
        return SkillTexts::FlowingSlashSummary(hero.activeSkill, maxMana);
    return fmt::format("{}\n普攻+1蓝；满{}蓝自动释放。", Or(hero.activeSkill.description, "暂无主动技能说明。"),
                       maxMana);
}

} // namespace

// The panel's initialiser already uses kit, so kit has to stay declared before panel in the class.
// The body then needs the finished panel, since the builders hang their widgets in it.
ShopHeroInspector::ShopHeroInspector(const HudWidgetKit& widgetKit, WidgetRect& shopPanel, ClickAction confirm)
    : kit(widgetKit),
      panel(kit.CreateFramedPanel(shopPanel, "ShopHeroInspector", Pinned(Anchor::TopRight, {-26, -116}, {382, 678})))
{
    BuildHeader();

    // Offsets count down from the panel's top. This card covers 282 to 394 and the active card 402
    // to 538, and the price tag follows at 548. A taller card means moving everything below it.
    passive =
        BuildSkillCard("PassiveSkill", Pinned(Anchor::Top, {0, -282}, {346, 112}), Sand, "被动 · —", InkGreen, 53);
    // Text that is still too long at the smallest size runs past its 53 units instead of losing
    // its end.
    passive.description->style.overflow = TextOverflow::Show;
    passive.description->style.lineSpacing = 1.0f;
    active = BuildSkillCard("ActiveSkill", Pinned(Anchor::Top, {0, -402}, {346, 136}), EnamelBlue, "主动 · —",
                            EnamelBlue, 78);
    // ActiveDescription can add a line about mana to the skill's own text, so the lines are set
    // closer together here than on the passive card.
    active.description->style.lineSpacing = -8.0f;

    BuildOffer(std::move(confirm));
    SetShown(*panel, false);
}

void ShopHeroInspector::BuildHeader()
{
    ImageWidget& plate =
        CreatePlate(*panel, "HeroNamePlate", kit.ButtonSprite(), InkGreen, Pinned(Anchor::Top, {0, -14}, {334, 58}));
    nameText = OutlineText(
        KeepOnOneLine(kit.CreateText(plate.GetRect(), "HeroName", "选择英雄", {27, Paper}, Stretched(36, 36, 8, 8))));

    ImageWidget& frame = CreatePlate(*panel, "HeroPortraitFrame", kit.Sprites().SlotEquipment, Paper,
                                     Pinned(Anchor::Top, {0, -84}, {122, 122}));
    // An inset of 18 on every side leaves 86 of the frame's 122 units for the picture. The sprite
    // stays empty until Show sets one.
    portrait = CreateImage(frame.GetRect(), "Portrait", nullptr, Stretched(18));

    roleText = kit.CreateText(*panel, "HeroRole", "点击左侧英雄卡查看定位与技能", {18, Outline, UpperCenter},
                              Pinned(Anchor::Top, {0, -214}, {330, 62}));
    roleText->style.overflow = TextOverflow::Show;
    roleText->style.lineSpacing = 2.0f;
}

// Hands back the three parts that differ between heroes, for ShowSkills to fill. The card and its
// icon frame keep the look they get here.
ShopHeroInspector::SkillCard ShopHeroInspector::BuildSkillCard(std::string name, const Placement& placement,
                                                               const Color& plainFrame, std::string_view title,
                                                               const Color& titleColor, float descriptionHeight) const
{
    WidgetRect& card = kit.CreateCard(*panel, std::move(name), Paper.WithAlpha(0.94f), placement).GetRect();
    ImageWidget& frame = CreatePlate(card, "IconFrame", kit.Sprites().SlotEquipment, plainFrame,
                                     Pinned(Anchor::Left, {15, 0}, {96, 96}));

    SkillCard parts;
    parts.icon = CreateImage(frame.GetRect(), "Icon", nullptr, Stretched(4));
    parts.icon->SetPreserveAspect(true);
    // The text column is 136 narrower than the card and its centre lies 58 to the right. On a card
    // of 346 it runs from 126 to 336, clear of the icon frame, which ends at 111.
    parts.title = KeepOnOneLine(kit.CreateText(card, "SkillName", title, {20, titleColor, MiddleLeft},
                                               Spanning(Anchor::Top, {58, -12}, {-136, 28})));
    parts.description = kit.CreateText(card, "Description", "", {17, Outline, UpperLeft},
                                       Spanning(Anchor::Top, {58, -43}, {-136, descriptionHeight}));
    ShrinkToFit(*parts.description, SmallestDescriptionSize);
    return parts;
}

void ShopHeroInspector::BuildOffer(ClickAction confirm)
{
    WidgetRect& tag = CreatePlate(*panel, "HeroPrice", kit.Sprites().TagPrice, Sand.WithAlpha(0.72f),
                                  Pinned(Anchor::Top, {0, -548}, {214, 48}))
                          .GetRect();
    priceCoin = CreateImage(tag, "Coin", kit.CoreIcon(VelmoorSentrelCoreIcon::Coin),
                            Pinned(Anchor::Center, {-58, 0}, {28, 28}));
    priceText = KeepOnOneLine(
        kit.CreateText(tag, "Price", "免费", {21, Outline}, Covering(Anchor::Center, {14, 0}, {-60, -8})));

    confirmButton = kit.CreateButton(*panel, "ConfirmHeroPurchase", "选择此英雄",
                                     Pinned(Anchor::Top, {0, -606}, {320, 56}), std::move(confirm));
    LabelOf(*confirmButton).style.fontSize = 23.0f;
}

// Can be called again for the same hero, and must be when the gold or the recruit cost changes,
// because the price and the button state are worked out here and not followed later.
void ShopHeroInspector::Show(HeroType type, const GameManager& run)
{
    SetShown(*panel, true);
    const HeroDefinitionPtr hero = PrototypeDatabase::CreateHero(type);
    nameText->SetText(hero->heroName);
    roleText->SetText(hero->description.empty() ? "定位：综合型哨守英雄" : "定位：" + hero->description);
    portrait->SetSprite(ArtAssets::GetHeroSprite(type));
    ApplyHeroPortraitScale(*portrait, type);
    ShowSkills(hero);

    // The cost is asked of the run without naming a type, so every hero shown at this moment has
    // the same price.
    const int cost = run.GetHeroRecruitCost();
    SetShown(*priceCoin, cost > 0);
    priceText->SetText(cost > 0 ? fmt::format("价格  {}", cost) : "免费");
    LabelOf(*confirmButton).SetText(cost > 0 ? fmt::format("招募  ● {}", cost) : "选择此英雄");
    // A free hero passes with no gold at all. At a cost of 50, gold of 50 enables the button and
    // 49 disables it.
    confirmButton->interactable = run.Gold() >= cost;
}

// Each text is set even when the skill has no name, so that nothing of the hero shown before stays
// on the card.
void ShopHeroInspector::ShowSkills(const HeroDefinitionPtr& hero) const
{
    passive.icon->SetSprite(VelmoorSentrelIconResolver::ResolvePassiveSkillIcon(kit.Theme(), hero));
    passive.title->SetText(hero->passiveSkill.skillName.empty() ? "被动 · 暂无"
                                                                : "被动 · " + hero->passiveSkill.skillName);
    passive.description->SetText(Or(hero->passiveSkill.description, "暂无被动技能说明。"));

    active.icon->SetSprite(VelmoorSentrelIconResolver::ResolveActiveSkillIcon(kit.Theme(), hero));
    active.title->SetText(hero->activeSkill.skillName.empty() ? "主动 · 暂无"
                                                              : "主动 · " + hero->activeSkill.skillName);
    active.description->SetText(ActiveDescription(*hero));
}

} // namespace Keepstone
