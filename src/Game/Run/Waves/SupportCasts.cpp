/*
 * Turns a warlord's cast into grunts on its own route, and draws the circles and beams of support
 * abilities. SpawnSummons asks MayCast once whether the cast is allowed at all, then checks the
 * caster's state and the room for summons again before each grunt. SpawnSummon ties the new enemy
 * to its caster, has the spawner announce it and draws it through ShowEffect. The visuals are made
 * by the first effect, so ticking or clearing them before that does nothing.
 */
#include "Game/Run/Waves/SupportCasts.h"

#include "Engine/Base/ScopeExit.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Presentation/ArtifactVisuals.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/RunEffects.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/EnemySpawner.h"

namespace Keepstone
{

namespace
{

constexpr float EffectRadius = 0.45f;
constexpr int EffectStage = 1;

// False for an enemy without a definition, so whatever runs after a true answer may dereference
// def.
bool IsOfType(const EnemyUnit& enemy, EnemyType type)
{
    return enemy.def && enemy.def->enemyType == type;
}

} // namespace

SupportCasts::SupportCasts(RunWorld& runWorld, EnemySpawner& enemySpawner) : world(runWorld), spawner(enemySpawner) {}

SupportCasts::~SupportCasts() = default;

int SupportCasts::SpawnSummons(EnemyUnit& summoner)
{
    if (!MayCast(summoner))
        return 0;

    // The id stays listed for the whole cast, which makes MayCast refuse a nested cast by the same
    // warlord. Casts nest like calls, so pop_back removes the entry pushed here even if another
    // warlord has cast in between.
    supportSummonTransactions.push_back(summoner.stableSpawnId);
    const ScopeExit endTransaction([this] { supportSummonTransactions.pop_back(); });

    // Whoever hears of one summon may kill or stun the warlord before the next.
    int made = 0;
    // With a summonCount of 3 the ordinals run 1, 2, 3. If the warlord is stunned after the
    // second, the loop ends and 2 is returned.
    while (made < summoner.def->summonCount && IsAbleToAct(summoner) && HasRoomForSummon(summoner))
        SpawnSummon(summoner, ++made);
    return made;
}

void SupportCasts::ShowEffect(const EnemyUnit& source, const EnemyUnit& target)
{
    if (!world.IsCombatContextActive(source.CombatContextId))
        return;
    if (!enemySupportVisuals)
        enemySupportVisuals = Presentation::Run().CreateArtifactVisuals();

    const CombatMoment now{source.CombatContextId, world.CombatTime()};
    const bool isShaman = IsOfType(source, EnemyType::Shaman);
    const Vec2 from(source.Position());
    const Vec2 to(target.Position());
    enemySupportVisuals->Circle(now, to, EffectRadius, isShaman ? CircleStyle::Wind : CircleStyle::Earth, EffectStage);
    if (!IsOfType(source, EnemyType::Warlord))
        enemySupportVisuals->Beam(now, from, to, isShaman ? BeamStyle::Wind : BeamStyle::Earth, EffectStage);
}

void SupportCasts::TickVisuals()
{
    if (enemySupportVisuals)
        enemySupportVisuals->Update({world.state.activeCombatContextId, world.CombatTime()});
}

void SupportCasts::ClearVisuals()
{
    // The member is emptied before Clear runs, so the next effect starts with newly created
    // visuals.
    if (const std::unique_ptr<ArtifactVisuals> visuals = std::move(enemySupportVisuals))
        visuals->Clear();
}

bool SupportCasts::MayCast(const EnemyUnit& summoner) const
{
    const bool isRegularWarlord = IsOfType(summoner, EnemyType::Warlord) && !summoner.IsSummoned() &&
                                  !summoner.isBoss && !summoner.isGoldTarget && !summoner.isTrainingTarget &&
                                  !summoner.isInfiniteSpawn;
    // The type check has already ruled out a null def when the cast limit is read. Ids must be
    // positive because they tie each summon to its caster in HasRoomForSummon.
    return isRegularWarlord && summoner.HasSupportSummonRoute() &&
           summoner.SupportCastCount() < summoner.def->summonCastLimit && summoner.stableSpawnId > 0 &&
           std::ranges::count(supportSummonTransactions, summoner.stableSpawnId) == 0;
}

bool SupportCasts::IsAbleToAct(const EnemyUnit& summoner) const
{
    return summoner.IsActiveAndEnabled() && summoner.currentHp > 0.0f && !summoner.HasStun() && !summoner.HasFreeze() &&
           world.enemies.Contains(&summoner) && world.IsCombatContextActive(summoner.CombatContextId);
}

bool SupportCasts::HasRoomForSummon(const EnemyUnit& summoner) const
{
    int total = 0;
    int own = 0;
    for (const Handle<EnemyUnit>& enemy : world.enemies.All())
    {
        // A dead summon frees its place at once, even while it is still listed.
        if (!enemy || !enemy->isSupportSummon || enemy->currentHp <= 0.0f)
            continue;
        ++total;
        own += enemy->supportSummonerId == summoner.stableSpawnId ? 1 : 0;
    }
    return total < GameManager::MaximumSupportSummonsAlive && own < summoner.def->summonAliveLimit;
}

void SupportCasts::SpawnSummon(const EnemyUnit& summoner, int ordinal)
{
    const EnemyDefinitionPtr grunt =
        world.content.CreateEnemy(EnemyType::Grunt, summoner.sourceWaveNumber, TrialOverride::Refused);
    grunt->goldReward = 0;

    EnemyUnit& summon = world.enemies.Create(grunt, summoner.routeIndex);
    summon.isSupportSummon = true;
    summon.suppressArtifactExperience = true;
    summon.supportSummonerId = summoner.stableSpawnId;
    summon.sourceWaveNumber = summoner.sourceWaveNumber;
    summon.CombatContextId = summoner.CombatContextId;
    summon.FollowSupportSummonerRoute(summoner, ordinal);

    // Comes after the fields above are set, so that whoever hears of the summon already sees its
    // summoner, context and route.
    spawner.Announce(summon);
    ShowEffect(summoner, summon);
}

} // namespace Keepstone
