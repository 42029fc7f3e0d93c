/*
 * Places two buttons that run the callbacks they are given, and sets their state from the run and
 * the loading flag on Refresh.
 */
#include "UI/Hud/BattleNavigation.h"

namespace Keepstone
{
namespace
{

// The back button starts at 150, which leaves a gap of 14, and 150 + 136 gives the root's width of
// 286.
constexpr Vec2 ButtonSize{136.0f, 64.0f};

} // namespace

BattleNavigation::BattleNavigation(const HudContext& context, ClickAction openSettings, ClickAction goBack)
    : root(CreateEmptyRect(*context.safeArea, "BattleNavigation", Pinned(Anchor::TopLeft, {24, -174}, {286, 64}))),
      settingsButton(context.kit.CreateButton(*root, "SettingsButton", "设置",
                                              Pinned(Anchor::BottomLeft, {}, ButtonSize), std::move(openSettings))),
      backButton(context.kit.CreateButton(*root, "BackButton", "返回", Pinned(Anchor::BottomLeft, {150, 0}, ButtonSize),
                                          std::move(goBack)))
{
}

void BattleNavigation::Refresh(const GameManager& run, bool loadingMenu)
{
    SetShown(*settingsButton, !run.GameOver());
    // BattleSettings::Open refuses in the same two cases.
    settingsButton->interactable = !run.RewardedAdPending() && !loadingMenu;
    backButton->interactable = !loadingMenu;
}

} // namespace Keepstone
