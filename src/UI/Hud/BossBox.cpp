/*
 * Keeps one label up to date with the stage the run is in. Refresh picks a single case each time
 * and writes the whole text for it, so nothing of an earlier case has to be cleared. The cases
 * share the label, so each goes through Styled first, which sets size, colour and shrink limit
 * anew. Both kinds of boss fight have a method of their own and show their times through
 * FormatBossTime.
 */
#include "UI/Hud/BossBox.h"

#include "Engine/Base/Format.h"
#include "Game/Enemies/EnemyUnit.h"

namespace Keepstone
{
namespace
{

constexpr float HeadlineSize = 24.0f;
constexpr float MiniBossSize = 19.0f;
constexpr float BossFightSize = 17.0f;

/// A fight's longest lines would be cut off at their own size, so they may shrink to this.
constexpr float SmallestSize = 13.0f;

} // namespace

BossBox::BossBox(const HudContext& context)
{
    const HudWidgetKit& kit = context.kit;
    WidgetRect& panel =
        kit.CreateFramedPanel(*context.safeArea, "BossState", Pinned(Anchor::TopRight, {-48, -38}, {232, 110}));
    bossText =
        HaloText(kit.CreateText(panel, "BossText", "首领", {27, HudPalette::Outline}, Stretched(14, 18, 12, 12)));
    HudWidgetKit::AddPanelIcon(panel, "BossIcon", kit.CoreIcon(VelmoorSentrelCoreIcon::Boss));
}

std::string BossBox::FormatBossTime(float seconds)
{
    // Floored first and clamped after: 125.9 gives 125 and so 02:05, -0.5 gives -1 and so 00:00,
    // and 6000 gives 100:00.
    const int whole = std::max(FloorToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void BossBox::Refresh(const GameManager& run)
{
    // The first match wins. BossSpawned is asked after the warning and the active fight, so its
    // plain text cannot replace their details.
    if (run.IsMiniBossStageActive())
        ShowMiniBoss(run);
    else if (run.IsFinalWaveBossWarning())
        Styled(HeadlineSize).Print("首领预告\n{} 秒后现身", CeilToInt(run.BossWarningRemaining()));
    else if (run.IsFinalWaveBossActive())
        ShowBossFight(run);
    else if (run.BossSpawned())
        Styled(BossFightSize).SetText("首领\n已现身");
    else if (run.CurrentWaveNumber() <= 0)
        Styled(HeadlineSize, HudPalette::InkGreen).SetText("等待哨守");
    else
        Styled(HeadlineSize, HudPalette::InkGreen).Print("本波怪物\n{} 只", run.CurrentWaveTotal());
}

TextLabel& BossBox::Styled(float size, const Color& color)
{
    bossText->style.fontSize = size;
    bossText->SetColor(color);
    return ShrinkToFit(*bossText, SmallestSize);
}

void BossBox::ShowMiniBoss(const GameManager& run)
{
    TextLabel& label = Styled(MiniBossSize);
    if (run.Phase() == RunPhase::MiniBossPreparation)
    {
        label.Print("{}\n{} 秒后现身", run.MiniBossName(), CeilToInt(run.PhaseRemaining()));
        return;
    }
    const EnemyUnit* boss = run.ActiveMiniBoss();
    // A missing boss and one without health both read as defeated. The health is printed only when
    // this holds, so a null boss is not dereferenced.
    const bool alive = boss != nullptr && boss->currentHp > 0.0f;
    // The wave named is the current one plus one, so during wave 4 it says 5. The time is rounded
    // up before it is formatted, so 0.4 seconds left still read 00:01.
    label.Print("{}\n{}{}\n第 {} 波 {}", run.MiniBossName(), alive ? "生命 " : "已击败",
                alive ? Format::Fixed(boss->currentHp, 0) : "", SaturatingAdd(run.CurrentWaveNumber(), 1),
                FormatBossTime(std::ceil(run.PhaseRemaining())));
}

void BossBox::ShowBossFight(const GameManager& run)
{
    const bool hasLimit = run.IsBossHardTimeLimitEnabled();
    const float target = run.BossObservationTargetSeconds();
    std::string reference;
    // Only a fight without a limit is compared with the target. At 65 seconds with a target of 90
    // the line shows 01:05 / 01:30; past 90 a note replaces the target.
    if (!hasLimit)
        reference = run.BossBattleElapsed() > target ? "  已超参考" : fmt::format(" / {}参考", FormatBossTime(target));

    Styled(BossFightSize)
        .Print("{}{}{}\n圈 {}  增援 {}/{}\n{}", hasLimit ? "剩余 " : "用时 ",
               FormatBossTime(hasLimit ? run.BossHardTimeRemaining() : run.BossBattleElapsed()), reference,
               run.BossLoopCount(), run.FinalWaveReinforcementsSpawned(), run.FinalWaveReinforcementTotal(),
               run.FinalWaveStateText());
}

} // namespace Keepstone
