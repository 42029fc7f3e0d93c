/*
 * Lays out all pending heroes as cards in one centred row, without pages. The base class decides
 * on visibility and calls BuildEntries with an emptied root when the list changes; FillCard then
 * adds the content, and the card itself becomes the handle for the drag. A hero who waits alone
 * gets a wide card with a longer hint.
 */
#include "UI/Hud/FramedDeploymentTray.h"

#include "Art/ArtAssets.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "UI/Kit/GameHudHeroPortraitAlignment.h"

namespace Keepstone
{
namespace
{

constexpr Vec2 LoneCardSize{620.0f, 96.0f};
constexpr Vec2 CardSize{302.0f, 96.0f};
constexpr float CardGap = 14.0f;

} // namespace

FramedDeploymentTray::FramedDeploymentTray(const HudContext& hud) : DeploymentTray(hud)
{
    panel = hud.kit.CreateFramedPanel(*hud.safeArea, "DeploymentTray", Pinned(Anchor::Bottom, {0, 150}, {680, 170}));
    HaloText(hud.kit.CreateText(*panel, "DeploymentTitle", "待部署英雄",
                                {22, HudPalette::InkGreen, TextAlignment::MiddleLeft},
                                Spanning(Anchor::Top, {0, -7}, {-32, 30})));
    cardsRoot = CreateEmptyRect(*panel, "Cards", Stretched(16, 16, 12, 40));
    SetShown(*panel, false);
}

void FramedDeploymentTray::BuildEntries(HeroTypes pending)
{
    const bool isAlone = pending.size() == 1;
    const Vec2 size = isAlone ? LoneCardSize : CardSize;
    // Centres the row on x = 0. Two cards have their middle at 0.5 and stand at -158 and 158,
    // which is half of 302 + 14 to each side. A lone card has its middle at 0 and stays in the
    // centre.
    const float middleIndex = (static_cast<float>(pending.size()) - 1.0f) / 2.0f;
    for (size_t index = 0; index < pending.size(); ++index)
    {
        const float x = (static_cast<float>(index) - middleIndex) * (size.x + CardGap);
        ImageWidget& card = context.kit.CreateCard(*cardsRoot, EntryName(pending[index], index), Color::Clear(),
                                                   Pinned(Anchor::Center, {x, 0}, size));
        FillCard(card.GetRect(), pending[index], isAlone);
        MakeDraggable(card, pending[index]);
    }
}

void FramedDeploymentTray::FillCard(WidgetRect& card, HeroType type, bool isAlone) const
{
    const HudWidgetKit& kit = context.kit;
    ApplyHeroPortraitScale(
        CreateImage(card, "Portrait", ArtAssets::GetHeroSprite(type), Pinned(Anchor::Left, {16, 0}, {76, 76})), type);
    kit.AddLevelBadge(card, CenteredAt(Anchor::TopLeft, {13, -12}, {34, 34}), Stretched(4, 4, 3, 3));
    kit.CreateText(card, "Name", fmt::format("{}\n待放置", PrototypeDatabase::GetHeroDisplayName(type)),
                   {22, HudPalette::InkGreen}, Pinned(Anchor::Left, {106, 0}, {126, 72}));

    const TextLook hint{20, HudPalette::Outline};
    // The long hint is the card's width less 250, so 370 of 620, moved 110 to the right. It starts
    // at 235, just past the name, which ends at 106 + 126 = 232.
    if (isAlone)
        kit.CreateText(card, "Hint", "拖到蓝色塔位  ◎", hint, Spanning(Anchor::Center, {110, 0}, {-250, 72}));
    else
        kit.CreateText(card, "Hint", "拖到塔位", hint, Pinned(Anchor::Right, {-8, 0}, {68, 72}));
}

} // namespace Keepstone
