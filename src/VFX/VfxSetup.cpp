/*
 * Puts the visual effects behind the interfaces through which the game asks for them. Three
 * adapters, for the run, the enemies and the heroes, hold no state of their own and pass their
 * calls on to the effect classes, mostly to static functions. SetUpVfx is the way in: it registers
 * the components, ties the cache reset to a runtime event and hands the adapters to Presentation.
 */
#include "VFX/VfxSetup.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/RunEffects.h"
#include "VFX/Artifacts/ArtifactSkillVisuals.h"
#include "VFX/Auras/AuraFootprintView.h"
#include "VFX/Auras/EquipmentAuraVfxPresenter.h"
#include "VFX/Equipment/EquipmentVfxPlayer.h"
#include "VFX/Equipment/EquipmentVfxPresenter.h"
#include "VFX/Feedback/DamageNumberPool.h"
#include "VFX/Feedback/EnemyHitFeedback.h"
#include "VFX/Projectiles/RangedProjectileVfx.h"
#include "VFX/Projectiles/VisualEffects.h"
#include "VFX/Skills/FlowingKnightSlashVfx.h"
#include "VFX/Skills/HeroSkillVfxLifetime.h"
#include "VFX/Skills/HeroSkillVfxPlayer.h"
#include "VFX/Skills/PhantomArrowRainVfx.h"
#include "VFX/Skills/SwordSaintBladeStormArcLayer.h"
#include "VFX/Skills/SwordSaintBladeStormHitVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfxPresenter.h"
#include "VFX/Units/DetailedHeroOutline.h"
#include "VFX/Units/GoldCoinAnimation.h"

namespace Keepstone
{
namespace
{

// Each Create call makes a new object that the caller owns. The two presenters are built on the
// run passed in, so a new run needs new ones.
class ShownRunEffects final : public RunEffects
{
    std::unique_ptr<EquipmentPresenter> CreateEquipmentPresenter(GameManager& run) override
    {
        return std::make_unique<EquipmentVfxPresenter>(run);
    }

    std::unique_ptr<AuraPresenter> CreateAuraPresenter(GameManager& run) override
    {
        return std::make_unique<EquipmentAuraVfxPresenter>(run);
    }

    std::unique_ptr<ArtifactVisuals> CreateArtifactVisuals() override
    {
        return std::make_unique<ArtifactSkillVisuals>();
    }

    // Prepares the same pool that ShownEnemyEffects::ShowDamageNumber draws on.
    void WarmUp() override { DamageNumberPool::Warmup(); }
};

class ShownEnemyEffects final : public EnemyEffects
{
    void ShowDamageNumber(Vec3 position, float damage, bool critical) override
    {
        DamageNumberPool::Show(position, damage, critical);
    }

    void PlayHitFeedback(EnemyUnit& enemy, bool critical, bool periodic) override
    {
        EnemyHitFeedback::Play(enemy, critical, periodic);
    }

    // Gives null when the coin's picture can't be used, so a caller must be ready to go on without
    // a coin.
    std::unique_ptr<CoinAnimation> TryCreateCoin(SpriteRenderer& renderer, float moveSpeed, int seed) override
    {
        return GoldCoinAnimation::TryCreate(renderer, moveSpeed, seed);
    }
};

// The results of the Play and Attach calls come straight from the effect classes, so what counts
// as a failure is decided there and not here.
class ShownHeroEffects final : public HeroEffects
{
    void ApplyOutline(HeroUnit& hero, SpriteRenderer& renderer, HeroType type) override
    {
        DetailedHeroOutline::Apply(hero, renderer, type);
    }

    bool PlaySkill(HeroActiveKind skill, HeroUnit& caster, Vec3 position) override
    {
        return HeroSkillVfxPlayer::Play(skill, &caster.Object(), position);
    }

    bool PlaySwordWave(Vec3 position, float radius) override
    {
        return HeroSkillVfxPlayer::PlaySwordWave(position, radius);
    }

    // Hands back a plain pointer, unlike TryCreateCoin, so ownership doesn't pass to the caller.
    ArrowRainEffect* PlayArrowRain(HeroUnit& caster, Vec3 center, float radius, float duration, int contextId) override
    {
        return PhantomArrowRainVfx::Play(caster, center, radius, duration, contextId);
    }

    void PlayFlowingSlash(HeroUnit& hero, Vec3 position, int strikeIndex, bool chase, int contextId) override
    {
        FlowingKnightSlashVfx::Play(hero, position, strikeIndex, chase, contextId);
    }

    // The time step is the caller's, so the slashes of this hero move on by whatever time the
    // caller counts for it.
    void AdvanceFlowingSlashes(HeroUnit& hero, float delta) override { FlowingKnightSlashVfx::AdvanceFor(hero, delta); }
    void StopFlowingSlashes(HeroUnit& hero) override { FlowingKnightSlashVfx::StopFor(hero); }

    ProjectileFlight* AttachFlight(SceneObject& carrier, RangedProjectileStyle style, int contextId,
                                   Vec3 destination) override
    {
        return RangedProjectileVfx::Attach(carrier, style, contextId, destination);
    }

    void StopEmitters(SceneObject& carrier) override
    {
        // Includes systems on inactive objects, which would otherwise keep their emission for when
        // they are switched on. Nothing is removed from the carrier here.
        carrier.ForEachInChildren<ParticleSystem>(Search::IncludeInactive,
                                                  [](ParticleSystem& system) { system.StopEmitting(); });
    }

    void Explosion(Vec3 position, float scale) override { VisualEffects::Explosion(position, scale); }
    void Slash(Vec3 position, float scale) override { VisualEffects::Slash(position, scale); }
    void Projectile(const SpriteProjectile& projectile) override { VisualEffects::Projectile(projectile); }

    void BindBladeStorm(HeroUnit& hero) override
    {
        // Reuses the presenter the hero already has, so binding twice adds no second component.
        hero.Object().GetOrAdd<SwordSaintBladeStormVfxPresenter>().Bind(&hero);
    }
};

// Drops what these classes keep in static state, which would otherwise carry over into the first
// scene. For the coin this also forgets a failed load, so its picture gets another try. An effect
// class that gains a static cache of this kind needs its own line here.
void ResetEffectCaches()
{
    GoldCoinAnimation::ResetCache();
    HeroSkillVfxPlayer::ResetCache();
    PhantomArrowRainVfx::ResetCache();
    RangedProjectileVfx::ResetCache();
}

} // namespace

// Templates find components by these strings, so a string must change together with the template
// data, even if the class keeps its name. The blade storm presenter isn't in the list;
// BindBladeStorm adds it by type.
void RegisterVfxComponents()
{
    RegisterComponent<AuraFootprintView>("AuraFootprintView");
    RegisterComponent<EquipmentVfxClip>("EquipmentVfxClip");
    RegisterComponent<EquipmentVfxPlayer>("EquipmentVfxPlayer");
    RegisterComponent<FlowingKnightSlashVfx>("FlowingKnightSlashVfx");
    RegisterComponent<HeroSkillVfxLifetime>("HeroSkillVfxLifetime");
    RegisterComponent<PhantomArrowRainVfx>("PhantomArrowRainVfx");
    RegisterComponent<RangedProjectileVfx>("RangedProjectileVfx");
    RegisterComponent<SwordSaintBladeStormArcLayer>("SwordSaintBladeStormArcLayer");
    RegisterComponent<SwordSaintBladeStormHitVfx>("SwordSaintBladeStormHitVfx");
    RegisterComponent<SwordSaintBladeStormVfx>("SwordSaintBladeStormVfx");
}

void SetUpVfx(Runtime& runtime)
{
    RegisterVfxComponents();
    // This only subscribes. The caches are cleared when the runtime raises the event, so SetUpVfx
    // has to run before that.
    runtime.BeforeFirstScene.Listen(ResetEffectCaches);
    // Each Install takes over ownership of its adapter.
    Presentation::Install(std::make_unique<ShownRunEffects>());
    Presentation::Install(std::make_unique<ShownEnemyEffects>());
    Presentation::Install(std::make_unique<ShownHeroEffects>());
}

} // namespace Keepstone
