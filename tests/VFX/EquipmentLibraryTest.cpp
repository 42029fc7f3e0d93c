// A missing clip or picture is silent in the game, so this is where it shows.
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "VFX/Artifacts/ArtifactSkillVisuals.h"
#include "VFX/Equipment/EquipmentVfxLibrary.h"
#include "VFX/VfxSetup.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using namespace EquipmentVfxLibrary;

std::vector<ClipPath> CataloguePaths()
{
    std::vector<ClipPath> paths;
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
        for (int stage = 0; stage <= LastStage && !EquipmentAuraRules::IsAura(id); ++stage)
            paths.push_back(Recipe(id, stage));
    }
    for (const char* name : {"Flame_Impact", "Frost_Impact", "Frost_Shatter", "Earth_Return", "Rune_Sword", "Chase_Hit",
                             "Support_Wind_Beam", "Support_Earth_Beam", "Support_Wind_Impact", "Support_Earth_Impact",
                             "Electric_Explosion", "Electric_FixedMainHit", "Phantom_Cross", "Phantom_Slash",
                             "Rune_Merge", "Rune_Orbit", "Hunter_Focus", "Breach_Consume"})
        paths.push_back(Part(name));
    return paths;
}

class EquipmentLibraryTest : public EngineTest
{
public:
    EquipmentLibraryTest() { RegisterVfxComponents(); }

    static const EquipmentVfxClip& ClipAt(std::string_view path)
    {
        return *LoadAsset<Template>(path)->Get<EquipmentVfxClip>();
    }
};

TEST_F(EquipmentLibraryTest, EveryClipLoadsWholeAndDrawsFromTheOneAtlas)
{
    const Asset<Material> ink = LoadAsset<Material>("VFX/Materials/Ink");
    ASSERT_TRUE(ink && ink->shader);
    const TexturePage* atlas = &LoadAsset<Sprite>("VFX/Shapes/glow")->Page();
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
            for (const Asset<Sprite>& frame : layer.frames)
                expectInked(*layer.sprite, frame);
        }
        EXPECT_FALSE(driven.empty());
        EXPECT_THAT(root.GetAllInChildren<SpriteRenderer>(), testing::UnorderedElementsAreArray(driven));

        for (const LineRenderer* line : root.GetAllInChildren<LineRenderer>())
            expectInked(*line, line->sprite);
        for (const ParticleSystem* system : root.GetAllInChildren<ParticleSystem>())
        {
            for (const Asset<Sprite>& sprite : system->look->sprites)
                expectInked(*system, sprite);
        }
    }
}

TEST_F(EquipmentLibraryTest, LastingClipsHoldAndBeamsHaveLines)
{
    const auto holds = [](std::string_view path, float longestFadeOut) {
        return std::ranges::any_of(ClipAt(path).layers, [=](const EquipmentVfxLayer& layer) {
            return layer.hold && layer.fadeOut <= longestFadeOut;
        });
    };
    for (const std::string_view path : {Item(FrostEmblem), Item(BreachSpike), Part("Rune_Orbit"), Part("Hunter_Focus"),
                                        Recipe(FrostBow, 2), Recipe(FrostBow, 3), Recipe(FlameSword, 3)})
        EXPECT_TRUE(holds(path, 0.5f)) << path;
    for (int stage = 1; stage <= LastStage; ++stage)
        EXPECT_TRUE(holds(Recipe(HurricaneArrow, stage), ArtifactSkillVisuals::WindTrailLinger)) << stage;

    for (const std::string_view path :
         {Recipe(ElectricBlade, 2), Recipe(ElectricBlade, 3), Part("Rune_Sword"), Part("Chase_Hit"),
          Part("Support_Wind_Beam"), Part("Support_Earth_Beam"), Part("Electric_FixedMainHit")})
        EXPECT_FALSE(ClipAt(path).beamLayers.empty()) << path;
}

} // namespace
} // namespace Keepstone
