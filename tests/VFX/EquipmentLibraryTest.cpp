// A missing clip or picture is silent in the game, so this is where it shows.
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "VFX/Artifacts/ArtifactSkillVisuals.h"
#include "VFX/Auras/AuraFootprintView.h"
#include "VFX/Auras/EquipmentAuraVfxPresenter.h"
#include "VFX/Equipment/EquipmentVfxLibrary.h"
#include "VFX/Feedback/EnemyHitFeedback.h"
#include "VFX/Projectiles/RangedProjectileVfx.h"
#include "VFX/Skills/FlowingKnightSlashVfx.h"
#include "VFX/Skills/HeroSkillVfxLifetime.h"
#include "VFX/Skills/HeroSkillVfxPlayer.h"
#include "VFX/Skills/PhantomArrowRainVfx.h"
#include "VFX/Skills/SwordSaintBladeStormArcLayer.h"
#include "VFX/Skills/SwordSaintBladeStormHitVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfxPool.h"
#include "VFX/VfxSetup.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using namespace EquipmentVfxLibrary;

// Builds the paths with the library's own functions, so the tests look where the game looks. Items
// and artifacts follow the lists of ids, so a new id is covered without a change here.
std::vector<ClipPath> CataloguePaths()
{
    std::vector<ClipPath> paths;
    // Each item has a clip for being equipped and, with the two exceptions below, one for its
    // effect.
    const auto addItem = [&paths](std::string_view id) {
        paths.push_back(Equip(id));
        // One only adds range, and the other shows as a chase beam.
        if (id != EagleEye && id != SwiftCombo)
            paths.push_back(Item(id));
    };
    std::ranges::for_each(BaseItems, addItem);
    std::ranges::for_each(RegularSynthesizedItems, addItem);

    for (const std::string_view id : Artifacts)
    {
        // The stages run from 0 to LastStage inclusive. The condition fails at once for an aura
        // artifact, which therefore adds no recipe: its look is the footprint, which
        // TemplateCatalogue adds separately.
        for (int stage = 0; stage <= LastStage && !EquipmentAuraRules::IsAura(id); ++stage)
            paths.push_back(Recipe(id, stage));
    }
    // These clips belong to no single id, so the list is kept by hand: a new part has to be added
    // here or nothing checks it.
    for (const char* name : {"Flame_Impact", "Frost_Impact", "Frost_Shatter", "Earth_Return", "Rune_Sword", "Chase_Hit",
                             "Support_Wind_Beam", "Support_Earth_Beam", "Support_Wind_Impact", "Support_Earth_Impact",
                             "Electric_Explosion", "Electric_FixedMainHit", "Phantom_Cross", "Phantom_Slash",
                             "Rune_Merge", "Rune_Orbit", "Hunter_Focus", "Breach_Consume"})
        paths.push_back(Part(name));
    return paths;
}

/// Whether a template has what the code that asks for it needs. A failure names what is missing.
using TemplateCheck = std::string (*)(const SceneObject& root);

// Looks at the root only, so a component on a child does not count. An empty string means that the
// check has passed, as it does for the other checks.
template <typename T>
std::string RootHas(const SceneObject& root)
{
    return root.Get<T>() != nullptr ? "" : "its root lacks the component";
}

// An empty list passes, because it has no broken link. Where at least one entry is needed, the
// caller has to test for that as well.
template <typename T>
bool AllLinked(const std::vector<Handle<T>>& handles)
{
    return std::ranges::all_of(handles, [](const Handle<T>& handle) { return bool(handle); });
}

// Checks the storm from the outside in: first its component, then its own links, then the pieces
// of each arc layer. It stops at the first problem, so the later steps can rely on the earlier
// ones.
std::string StormIsWhole(const SceneObject& root)
{
    const auto* storm = root.Get<SwordSaintBladeStormVfx>();
    if (storm == nullptr)
        return "its root lacks the storm";
    // Every layer is optional, so a misspelt name would silently leave one out.
    const bool linked = storm->visualRoot && storm->rotatingBladeArcs && storm->coreGlowRoot &&
                        AllLinked(storm->groundRangeSegments) && AllLinked(storm->windPressureSegments) &&
                        AllLinked(storm->coreGlowSegments) && AllLinked(storm->arcLayers) &&
                        AllLinked(storm->ambientParticles) && AllLinked(storm->corePulseParticles) &&
                        AllLinked(storm->areaPulseParticles) && !storm->arcLayers.empty();
    if (!linked)
        return "a layer of the storm is not linked";
    // A layer may do without ribbons or slashes, but those it lists must be linked, and it needs
    // at least one blade.
    for (const Handle<SwordSaintBladeStormArcLayer>& layer : storm->arcLayers)
    {
        if (!AllLinked(layer->bladeSegments) || !AllLinked(layer->ribbonMeshes) || !AllLinked(layer->ribbonRenderers) ||
            !AllLinked(layer->slashParticles) || layer->bladeSegments.empty())
            return "a piece of an arc layer is not linked";
    }
    return "";
}

// The two sprites are found by the names of the children, so renaming either in the template fails
// here.
std::string HasHitParts(const SceneObject& root)
{
    const auto hasRenderer = [&root](std::string_view name) {
        const SceneObject* child = root.FindChild(name);
        return child != nullptr && child->Get<SpriteRenderer>() != nullptr;
    };
    return hasRenderer("Flash") && hasRenderer("Impact") ? "" : "it lacks a Flash or an Impact sprite";
}

// An effect that is started and then left alone needs two things: a lifetime component to end it,
// and at least one particle system that starts on its own and has an emission to send particles
// out.
std::string LastsByItself(const SceneObject& root)
{
    if (root.Get<HeroSkillVfxLifetime>() == nullptr)
        return "it does not end by itself";
    // Inactive children are included, so a system that is switched off in the template is still
    // examined.
    const auto systems = root.GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
    const bool selfRunning = std::ranges::any_of(
        systems, [](const ParticleSystem* system) { return system->playOnEnable && system->emission; });
    return selfRunning ? "" : "none of its particles run by themselves";
}

// A projectile needs its body, its wake and its motes, and this holds for the impact templates
// too.
std::string ProjectileIsWhole(const SceneObject& root)
{
    const auto* projectile = root.Get<RangedProjectileVfx>();
    if (projectile == nullptr)
        return "its root lacks the projectile";
    return projectile->body && projectile->wake && projectile->motes ? "" : "one of its three systems is not linked";
}

// The view may sit anywhere in the tree, even on an inactive object.
std::string HasFootprint(const SceneObject& root)
{
    return root.GetInChildren<AuraFootprintView>(Search::IncludeInactive) ? "" : "it has no footprint view";
}

/// Every template that the effects ask for, with what each must hold.
std::vector<std::pair<std::string, TemplateCheck>> TemplateCatalogue()
{
    // Each entry pairs a path with the check that suits the code which loads it. A template used
    // in a new place needs its own entry, with a check for the parts that code relies on.
    std::vector<std::pair<std::string, TemplateCheck>> catalogue;
    for (const ClipPath& path : CataloguePaths())
        catalogue.emplace_back(std::string(std::string_view(path)), RootHas<EquipmentVfxClip>);
    catalogue.emplace_back(std::string(EquipmentAuraVfxPresenter::ResourcePath), HasFootprint);
    catalogue.emplace_back(std::string(EnemyHitFeedback::ResourcePath), HasHitParts);

    // Nothing asks for these two: the snipe is drawn by its flight, and no hero casts the earthquake.
    constexpr std::array DrawnByFallback{HeroActiveKind::PiercingSnipe, HeroActiveKind::Earthquake};
    // The loop walks the enum by the number of its names, so it relies on values that count up
    // from 0 without gaps. A new skill is then picked up by itself.
    for (int kind = 0; kind < static_cast<int>(EnumNames(HeroActiveKind{}).size()); ++kind)
    {
        const auto skill = static_cast<HeroActiveKind>(kind);
        const std::string_view name = HeroSkillVfxPlayer::GetPrefabName(skill);
        // An empty name means that the skill has no template to look for.
        if (!name.empty() && std::ranges::count(DrawnByFallback, skill) == 0)
            catalogue.emplace_back(std::string(HeroSkillVfxPlayer::ResourceRoot) + std::string(name), LastsByItself);
    }
    catalogue.emplace_back(std::string(HeroSkillVfxPlayer::SwordWavePath), LastsByItself);
    catalogue.emplace_back(std::string(PhantomArrowRainVfx::ResourcePath), RootHas<PhantomArrowRainVfx>);
    catalogue.emplace_back(std::string(FlowingKnightSlashVfx::ResourcePath), RootHas<FlowingKnightSlashVfx>);
    // Each style has two templates, one for the flight and one for the impact.
    for (int style = 0; style < static_cast<int>(EnumNames(RangedProjectileStyle{}).size()); ++style)
    {
        for (const bool impact : {false, true})
            catalogue.emplace_back(RangedProjectileVfx::PathOf(static_cast<RangedProjectileStyle>(style), impact),
                                   ProjectileIsWhole);
    }
    catalogue.emplace_back(std::string(SwordSaintBladeStormVfxPool::StormResourcePath), StormIsWhole);
    catalogue.emplace_back(std::string(SwordSaintBladeStormVfxPool::HitResourcePath),
                           RootHas<SwordSaintBladeStormHitVfx>);
    return catalogue;
}

class EquipmentLibraryTest : public EngineTest
{
public:
    // The components are registered before the test body runs, and so before any of the templates
    // is loaded.
    EquipmentLibraryTest() { RegisterVfxComponents(); }

    // Neither the template nor its clip is checked for null, so this is only for paths that are
    // known to load and hold a clip.
    static const EquipmentVfxClip& ClipAt(std::string_view path)
    {
        return *LoadAsset<Template>(path)->Get<EquipmentVfxClip>();
    }
};

TEST_F(EquipmentLibraryTest, EveryTemplateThatTheEffectsAskForLoadsWithWhatTheyNeed)
{
    for (const auto& [path, check] : TemplateCatalogue())
    {
        const Asset<Template> source = LoadAsset<Template>(path);
        // A missing template ends the test, since the check needs a root to look at. A failed
        // check is only noted, so one run can list several incomplete templates.
        ASSERT_TRUE(source) << path << " is missing";
        EXPECT_EQ(check(source->Root()), "") << path;
    }
}

TEST_F(EquipmentLibraryTest, EveryClipLoadsWholeAndDrawsFromTheOneAtlas)
{
    const Asset<Material> ink = LoadAsset<Material>("VFX/Materials/Ink");
    ASSERT_TRUE(ink && ink->shader);
    // The page of one known sprite stands for the atlas, and the page of each other sprite is
    // compared with it by address.
    const TexturePage* atlas = &LoadAsset<Sprite>("VFX/Shapes/glow")->Page();
    // Everything drawn needs a sprite. It must also use the shared material and the atlas, except
    // on an object named Icon, which may bring its own picture. The ASSERT leaves only this
    // lambda, so the remaining pieces are still checked.
    const auto expectInked = [&](const Renderer& renderer, const Asset<Sprite>& sprite) {
        SCOPED_TRACE(renderer.Object().Name());
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(renderer.Object().Name() == "Icon" || (renderer.material == ink && &sprite->Page() == atlas));
    };

    for (const std::string_view path : CataloguePaths())
    {
        SCOPED_TRACE(path);
        const Asset<Template> source = LoadAsset<Template>(path);
        ASSERT_TRUE(source && source->Get<EquipmentVfxClip>());
        const SceneObject& root = source->Root();

        // A sprite that no layer drives, as when two share a name, would never fade.
        std::vector<SpriteRenderer*> driven;
        for (const EquipmentVfxLayer& layer : ClipAt(path).layers)
        {
            driven.push_back(layer.sprite.Get());
            expectInked(*layer.sprite, layer.sprite->sprite);
            // The frames take the sprite's place while the clip plays, so each has to come from
            // the atlas as well, not just the picture shown first.
            for (const Asset<Sprite>& frame : layer.frames)
                expectInked(*layer.sprite, frame);
        }
        EXPECT_FALSE(driven.empty());
        // The match counts duplicates: a sprite without a layer fails, and so does a sprite that
        // two layers drive, because it is listed twice on one side only.
        EXPECT_THAT(root.GetAllInChildren<SpriteRenderer>(), testing::UnorderedElementsAreArray(driven));

        for (const LineRenderer* line : root.GetAllInChildren<LineRenderer>())
            expectInked(*line, line->sprite);
        for (const ParticleSystem* system : root.GetAllInChildren<ParticleSystem>())
        {
            // A particle system picks from several sprites, so each of them is checked.
            for (const Asset<Sprite>& sprite : system->look->sprites)
                expectInked(*system, sprite);
        }
    }
}

TEST_F(EquipmentLibraryTest, LastingClipsHoldAndBeamsHaveLines)
{
    // One suitable layer is enough for a clip. It has to hold, which keeps it visible until the
    // clip ends, and its fade-out must not exceed the limit.
    const auto holds = [](std::string_view path, float longestFadeOut) {
        return std::ranges::any_of(ClipAt(path).layers, [=](const EquipmentVfxLayer& layer) {
            return layer.hold && layer.fadeOut <= longestFadeOut;
        });
    };
    // These clips stay as long as their effect lasts, so they may take at most half a second to
    // disappear afterwards.
    for (const std::string_view path : {Item(FrostEmblem), Item(BreachSpike), Part("Rune_Orbit"), Part("Hunter_Focus"),
                                        Recipe(FrostBow, 2), Recipe(FrostBow, 3), Recipe(FlameSword, 3)})
        EXPECT_TRUE(holds(path, 0.5f)) << path;
    // Stage 0 is left out. The limit is the constant of the skill visuals, so the test follows
    // when that value changes.
    for (int stage = 1; stage <= LastStage; ++stage)
        EXPECT_TRUE(holds(Recipe(HurricaneArrow, stage), ArtifactSkillVisuals::WindTrailLinger)) << stage;

    // These clips are stretched along a path. SetPath places the points of their beam lines, so a
    // clip without a beam layer would have nothing to stretch.
    for (const std::string_view path :
         {Recipe(ElectricBlade, 2), Recipe(ElectricBlade, 3), Part("Rune_Sword"), Part("Chase_Hit"),
          Part("Support_Wind_Beam"), Part("Support_Earth_Beam"), Part("Electric_FixedMainHit")})
        EXPECT_FALSE(ClipAt(path).beamLayers.empty()) << path;
}

} // namespace
} // namespace Keepstone
