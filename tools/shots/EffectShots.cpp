/*
 * Stages fights and photographs the effects of equipment, hero attacks and skills. The close-ups
 * start from OpenField, which gives an empty battle with its waves held; they then deploy heroes,
 * usually against motionless dummies, and step frames until the wanted effect is on view. Waiting
 * for a named clip or the sword wave throws when it takes too long, while the hero scenario gives
 * up quietly and shoots anyway. The whole run and the dense fight open the scene themselves and
 * keep its normal camera.
 */
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Engine/Render/Camera.h"
#include "VFX/Projectiles/RangedProjectileVfx.h"
#include "VFX/Skills/HeroSkillVfxLifetime.h"
#include "autoplay/Autoplayer.h"
#include "driver/ShownClips.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

using namespace Staging;
using namespace EquipmentIds;
using ArtifactEquipmentRules::MaxStage;
using ArtifactEquipmentRules::Thresholds;

constexpr float CloseUp = 4.5f;
// Both the wave from which the played run may be shot and the one that the dense fight pretends to
// be in.
constexpr int LateWave = 22;
// So much that the dummies outlast the attacks on them.
constexpr float Health = 1e6f;

/// A fresh battle without waves, seen close up. Returns the middle of the left loop's bottom road.
Vec2 OpenField(Studio& studio)
{
    // Scenarios that need several fields restart the battle instead of opening the scene again.
    if (GameManager::Instance() == nullptr)
        studio.Open(BattleScene);
    else
        Battle().RestartGame();
    studio.Step(2);
    // Must follow the opening or restart, since it acts on the battle that is running at that
    // moment.
    HoldWaves();

    // Corners 1 and 2 of the first path are the ends of the road, and 0.5 is halfway between them.
    const std::vector<Vec3>& corners = Battle().BattlePaths().front();
    const Vec2 road = Lerp(corners.at(1), corners.at(2), 0.5f);
    Camera& camera = *Camera::Main();
    camera.orthographicSize = CloseUp;
    // Looks one unit above the road, where the heroes stand, and keeps the camera's own depth.
    camera.Object().SetPosition({road.x, road.y + 1.0f, camera.Object().Position().z});
    return road;
}

/// The place of a hero in the rows above the road.
Vec2 Beside(Vec2 road, int column, int row = 0)
{
    // Places are two units apart and column 2 is centred: column 0 in row 0 is road + (-4, 2). Row
    // -1 lies on the road itself.
    return road + 2.0f * Vec2(column - 2, row + 1);
}

void LineUpEnemies(Vec2 from, int count)
{
    // Dummies zigzag to the right: the first three stand at (0, -0.6), (1.3, 0) and (2.6, -0.6)
    // from the start. Their types repeat after three.
    constexpr std::array Types{EnemyType::Grunt, EnemyType::Runner, EnemyType::Tank};
    for (int index = 0; index < count; ++index)
        SpawnDummy(from + Vec2(1.3f, 0.6f) * Vec2(index, index % 2 - 1), Health, Types[index % Types.size()]);
}

/// Plays on until a clip of that name is at its fullest.
void AwaitClip(Studio& studio, const std::string& name)
{
    // 7200 frames, or two minutes at 60 frames a second.
    constexpr int LongestWait = 60 * 120;
    constexpr int FramesToFullest = 7;
    // Any clip whose name contains the text will do. One that is already playing ends the wait at
    // once, and just the last seven frames are stepped.
    for (int frame = 0; ShownClips(name).empty(); ++frame)
    {
        if (frame == LongestWait)
            throw std::runtime_error("The clip " + name + " never played.");
        studio.Step();
    }
    studio.Step(FramesToFullest);
}

const Scenario ArtifactStages("effects-artifacts", [](Studio& studio) {
    for (const std::string_view id : Artifacts)
    {
        // The aura test stands in the loop's condition, so an aura item gets no rounds at all
        // here. Auras have a scenario of their own.
        for (int stage = 0; stage <= MaxStage && !EquipmentAuraRules::IsAura(id); ++stage)
        {
            // A new field for each stage, so that no hero or clip of the stage before is in the
            // picture.
            const Vec2 road = OpenField(studio);
            LineUpEnemies(road - Vec2(1.0f, 0.0f), 4);
            // The threshold's experience brings the item to exactly the stage whose clip is
            // awaited next.
            Wear(DeployHero(HeroType::Vera, Beside(road, 0)), id, Thresholds[stage]);
            AwaitClip(studio, fmt::format("{}_Stage{}", id, stage));
            studio.Shoot(fmt::format("effects-{}-stage{}", id, stage));
        }
    }
});

const Scenario Auras("effects-auras", [](Studio& studio) {
    const Vec2 road = OpenField(studio);
    // Each stage has its own column, rising from left to right, with one aura item on the road's
    // row and the other in the row above.
    for (int stage = 0; stage <= MaxStage; ++stage)
    {
        Wear(DeployHero(HeroType::SwordSaint, Beside(road, stage, -1)), ArcaneLens, Thresholds[stage]);
        Wear(DeployHero(HeroType::IceMage, Beside(road, stage)), AfflictionPrism, Thresholds[stage]);
    }
    studio.StepSeconds(5.6f);
    studio.Shoot("effects-auras");
});

const Scenario Items("effects-items", [](Studio& studio) {
    const Vec2 road = OpenField(studio);
    // Seven dummies reach from 4 units left of the road's middle to 3.8 right of it, below all
    // four heroes.
    LineUpEnemies(road - Vec2(4.0f, 0.0f), 7);
    const std::pair<HeroType, std::array<std::string_view, 3>> loadouts[] = {
        {HeroType::SwordSaint, {IronSword, Dagger, BreachSpike}},
        {HeroType::Vera, {EagleBow, EndlessBlade, FrostEmblem}},
        {HeroType::RicochetArcher, {Quiver, HandAxe, LightningGem}},
        {HeroType::FireMage, {ArcaneCrystal, HeavyWarblade, HunterEye}},
    };
    int column = 0;
    for (const auto& [type, items] : loadouts)
    {
        HeroUnit& hero = DeployHero(type, Beside(road, column++));
        for (const std::string_view id : items)
            Wear(hero, id);
    }
    studio.StepSeconds(6.0f);
    // After six seconds of fighting, this makes sure that at least the axe's clip is in the
    // picture.
    AwaitClip(studio, "hand_axe");
    studio.Shoot("effects-items");
});

/// Whether a projectile has flown, or an impact has played, for a while; melee heroes have neither.
bool ProjectileShown(bool impact)
{
    constexpr float Shown = 0.06f;
    // Flying projectiles and impacts share one effect type, which impactOnly tells apart. The
    // short minimum age keeps out those that have barely appeared.
    return std::ranges::any_of(World::Get().FindAll<RangedProjectileVfx>(),
                               [impact](const RangedProjectileVfx* effect) {
                                   return effect->impactOnly == impact && effect->Elapsed() > Shown;
                               });
}

/// Each hero's attack in flight, then its skill at one or two moments: seconds after the cast.
const Scenario HeroAttacksAndSkills("effects-heroes", [](Studio& studio) {
    constexpr float AttackMoment = 1.0f;
    constexpr float LongestWaitForShot = 1.5f;
    constexpr float LongestWaitForCast = 6.0f;
    const struct
    {
        HeroType type;
        // Counted from the cast, not from the moment before, and in rising order.
        std::vector<float> moments;
    } heroes[] = {
        {HeroType::PhantomArcher, {0.45f, 0.63f}},
        {HeroType::RicochetArcher, {0.18f}},
        {HeroType::Vera, {0.12f}},
        {HeroType::SwordSaint, {0.6f}},
        {HeroType::SwordSoul, {0.3f}},
        {HeroType::Earthshaker, {0.26f, 1.22f}},
        {HeroType::FireMage, {0.6f}},
        {HeroType::IceMage, {0.2f}},
        {HeroType::ThunderMage, {0.08f}},
    };
    for (const auto& [type, moments] : heroes)
    {
        const Vec2 road = OpenField(studio);
        LineUpEnemies(road - Vec2(2.5f, 0.0f), 5);
        HeroUnit& hero = DeployHero(type, Beside(road, 2));
        const std::string name(ToString(type));
        studio.StepSeconds(AttackMoment);
        for (const bool impact : {false, true})
        {
            // Running out of time is no error, because melee heroes have nothing to wait for.
            // Their pictures are taken after 1.5 seconds.
            for (float waited = 0.0f; !ProjectileShown(impact) && waited < LongestWaitForShot;
                 waited += Studio::FrameTime)
                studio.Step();
            studio.Shoot(fmt::format("effects-hero-{}-{}", name, impact ? "hit" : "attack"));
        }

        // Full mana lets the hero cast by itself. The count is taken just before the wait, so
        // casts made during the attack shots do not pass for this one.
        hero.currentMana = hero.MaxMana();
        const int casts = hero.ActiveCastCount();
        for (float waited = 0.0f; hero.ActiveCastCount() == casts && waited < LongestWaitForCast;
             waited += Studio::FrameTime)
            studio.Step();
        float shown = 0.0f;
        for (size_t index = 0; index < moments.size(); ++index)
        {
            // Steps only the difference: for 0.26 and 1.22 it steps 0.26 seconds and then 0.96.
            studio.StepSeconds(moments[index] - shown);
            shown = moments[index];
            studio.Shoot(fmt::format("effects-hero-{}-skill{}", name, index == 0 ? "" : fmt::format("-{}", index + 1)));
        }
    }
});

/// The sword saint's shockwave, which some of its strikes send out.
const Scenario SwordWave("effects-sword-wave", [](Studio& studio) {
    // 1200 frames, or 20 seconds at 60 frames a second.
    constexpr int LongestWait = 60 * 20;
    constexpr float Grown = 0.1f;
    const Vec2 road = OpenField(studio);
    LineUpEnemies(road - Vec2(1.0f, 0.0f), 4);
    DeployHero(HeroType::SwordSaint, road + Vec2(1.0f, 1.2f));
    const auto waving = [] {
        // The wave has no type of its own to search for, so it is known by its object's name.
        return std::ranges::any_of(
            World::Get().FindAll<HeroSkillVfxLifetime>(),
            [](const HeroSkillVfxLifetime* effect) { return effect->Object().Name() == "VFX_SwordSaint_SwordWave"; });
    };
    for (int frame = 0; !waving(); ++frame)
    {
        if (frame == LongestWait)
            throw std::runtime_error("The sword saint sent no wave.");
        studio.Step();
    }
    // Gives the wave a moment to spread, since it has only just appeared.
    studio.StepSeconds(Grown);
    studio.Shoot("effects-sword-wave");
});

const Scenario WholeRun("effects-run", [](Studio& studio) {
    constexpr size_t BusyClipCount = 9;

    studio.Open(BattleScene);
    Autoplayer player(studio, {.strategy = "expert"});
    // The same player carries on to the second shot, so the gold stage has to come first.
    player.PlayUntil([](const GameManager& run) { return run.GoldStageEffectiveDamage() > 500.0f; });
    studio.Shoot("effects-gold-stage");

    player.PlayUntil([](const GameManager& run) {
        // Waits for a busy moment: a late wave with at least nine clips playing at once.
        return run.CurrentWaveNumber() >= LateWave && ShownClips().size() >= BusyClipCount;
    });
    studio.Shoot("effects-late-fight");
});

/// Far more than a winning run meets: a crowd that has piled up on the roads, against many artifacts.
const Scenario DenseFight("effects-dense-fight", [](Studio& studio) {
    constexpr int EnemyCount = 64;
    constexpr int HeroLevel = 6;
    constexpr std::array Types{EnemyType::Grunt, EnemyType::Runner, EnemyType::Grunt,  EnemyType::Tank,
                               EnemyType::Elite, EnemyType::Shaman, EnemyType::Drummer};
    const struct
    {
        HeroType type;
        Vec2 fromJunction;
        std::array<std::string_view, 3> items;
    } team[] = {
        {HeroType::PhantomArcher, {-2.0f, -2.0f}, {HurricaneArrow, ElectricBlade, Quiver}},
        {HeroType::SwordSaint, {2.0f, -8.0f}, {Earthsplitter, ArcaneLens, IronSword}},
        {HeroType::Vera, {-10.0f, -8.0f}, {HunterKingSigil, PhantomDoubleBlade, BreachSpike}},
        {HeroType::FireMage, {10.0f, -2.0f}, {FlameSword, PsionicGrimoire, AfflictionPrism}},
        {HeroType::IceMage, {-4.0f, -8.0f}, {FrostBow, FrostEmblem, EagleBow}},
        {HeroType::RicochetArcher, {8.0f, -8.0f}, {ElectricBlade, FrostBow, Dagger}},
    };

    studio.Open(BattleScene);
    HoldWaves();
    // Raised far above the 64 enemies, because reaching the limit would end the run. It has to be
    // in place before they spawn.
    SetPressureLimit(999);
    // Set before the spawning, as enemies take their wave from it.
    PretendWave(LateWave);
    for (int index = 0; index < EnemyCount; ++index)
    {
        // Routes 0 and 2 take turns. At 0.45 seconds apiece the crowd takes about 29 seconds to
        // gather, and the heroes arrive only afterwards, so it piles up unharmed.
        SpawnEnemy(Types[index % Types.size()], index % 2 * 2);
        studio.StepSeconds(0.45f);
    }
    for (const auto& member : team)
    {
        HeroUnit& hero = DeployHero(member.type, Vec2(Battle().EntryJunction()) + member.fromJunction, HeroLevel);
        for (const std::string_view id : member.items)
            Wear(hero, id, Thresholds[MaxStage]);
    }
    // The two pictures are taken 5.3 and 7.6 seconds after the team is in place.
    studio.StepSeconds(3.0f);
    for (const int take : {1, 2})
    {
        studio.StepSeconds(2.3f);
        studio.Shoot(fmt::format("effects-dense-fight-{}", take));
    }
});

} // namespace
} // namespace Keepstone
