/*
 * Decides when a hero may cast, hands the cast to a SkillCast, and then steps the effects that
 * outlast it. A cast starts effects in the public members here, which AdvancePersistentSkills
 * moves on together while the battle is not paused.
 */
#include "Game/Heroes/Skills/HeroSkills.h"

#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Heroes/Skills/SkillCast.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{

HeroSkills::HeroSkills(HeroUnit& hero)
    : arrowRain(hero), bladeStorm(hero), flameStorm(hero), flowingSlash(hero), lightChases(hero), hero(hero)
{
}

void HeroSkills::Reset()
{
    EndSlashes();
    activeCastCount = 0;
}

void HeroSkills::Interrupt()
{
    EndSlashes();
    bladeStorm.Finish(true);
    flameStorm.Finish();
    arrowRain.Finish();
}

void HeroSkills::EndSlashes()
{
    flowingSlash.Finish(false);
    lightChases.Clear();
    Presentation::Heroes().StopFlowingSlashes(hero);
}

bool HeroSkills::TryCastActiveSkill(bool allowWithoutTargets)
{
    if (!hero.def || hero.currentMana < hero.MaxMana() || IsChannelling())
        return false;
    GameManager* run = GameManager::Instance();
    if (!run || run->GameOver() || run->IsBattlePaused())
        return false;

    HeroTargeting(hero, *run).FindTargetsInRadius(hero.Position(), SkillCast::SearchRadius(hero), candidates);
    if (candidates.empty() && !allowWithoutTargets)
        return false;

    // Spent before the skill resolves, so mana that comes in during the cast is not wiped. The
    // cast also holds a view of the candidates, which must stay unchanged until Resolve returns.
    hero.currentMana = 0;
    SkillCast cast(hero, *run, candidates);
    ++activeCastCount;
    run->RecordActiveSkillResolved(hero);
    cast.Resolve();
    return true;
}

void HeroSkills::AdvancePersistentSkills(GameManager& run, float elapsed)
{
    if (run.IsBattlePaused())
        return;

    Presentation::Heroes().AdvanceFlowingSlashes(hero, elapsed);
    // Runs before the slash's own update, so a recovery that starts in this step does not lose
    // time to it.
    flowingSlash.UpdateRecovery(elapsed);
    if (IsAwakened())
    {
        awakeningRemaining -= elapsed;
        // True only in the step that crosses zero, so the stats are recalculated once.
        if (!IsAwakened())
            hero.RecalculateStats();
    }
    flameStorm.Update(run, elapsed);
    arrowRain.Update(run, elapsed);
    lightChases.Update(run, elapsed);
    flowingSlash.Update(run, elapsed);
}

void HeroSkills::Awaken(float duration)
{
    awakeningRemaining = duration;
    hero.RecalculateStats();
}

} // namespace Keepstone
