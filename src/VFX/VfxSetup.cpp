#include "VFX/VfxSetup.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/ComponentRegistry.h"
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
#include "VFX/Units/DetailedHeroOutline.h"
#include "VFX/Units/GoldCoinAnimation.h"

namespace Keepstone
{
namespace
{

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

    std::unique_ptr<CoinAnimation> TryCreateCoin(SpriteRenderer& renderer, float moveSpeed, int seed) override
    {
        return GoldCoinAnimation::TryCreate(renderer, moveSpeed, seed);
    }
};

class ShownHeroEffects final : public HeroEffects
{
    void ApplyOutline(HeroUnit& hero, SpriteRenderer& renderer, HeroType type) override
    {
        DetailedHeroOutline::Apply(hero, renderer, type);
    }
};

} // namespace

void RegisterVfxComponents()
{
    RegisterComponent<AuraFootprintView>("AuraFootprintView");
    RegisterComponent<EquipmentVfxClip>("EquipmentVfxClip");
    RegisterComponent<EquipmentVfxPlayer>("EquipmentVfxPlayer");
}

void SetUpVfx(Runtime& runtime)
{
    RegisterVfxComponents();
    runtime.BeforeFirstScene.Listen(GoldCoinAnimation::ResetCache);
    Presentation::Install(std::make_unique<ShownRunEffects>());
    Presentation::Install(std::make_unique<ShownEnemyEffects>());
    Presentation::Install(std::make_unique<ShownHeroEffects>());
}

} // namespace Keepstone
