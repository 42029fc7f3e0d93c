// The psionic grimoire: stores a rune for the hero's next active skill. A full grimoire gives up its oldest.
#include "Game/Artifacts/ArtifactMarkers.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

struct RuneStage
{
    float potency;
    size_t capacity;
};

constexpr RuneStage Stages[] = {{0.20f, 1}, {0.22f, 2}, {0.25f, 3}};
constexpr double RuneSeconds = 15.0;

class RuneInscription final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        // Taking the item off before the effect starts means that no rune is stored.
        if (!IsItemStillWorn())
            return;

        const RuneStage& stage = ForStage(Stages);
        // A reference into the context, which keeps the runes per item, so they outlast this
        // effect.
        std::vector<Rune>& runes = context.Runes[proc.ItemId];
        // Sorting by creation puts the oldest rune first, where the next step removes it. One
        // removal makes room for one rune: at stage 3, three runes become two and then three
        // again.
        std::ranges::sort(runes, {}, &Rune::Created);
        if (runes.size() >= stage.capacity)
            runes.erase(runes.begin());
        // The second value is the moment the rune expires, counted from the context's clock and
        // not from the hit.
        runes.push_back({attack->Serial, context.Time() + RuneSeconds, stage.potency});

        Visuals().Rune(Now(), attack->Origin, static_cast<int>(runes.size()), false, proc.Stage);
        SyncPersistentVisuals(arena, context);
    }
};

} // namespace

ArtifactEffectPtr CreateRuneInscription(const ProcActivation& activation)
{
    return MakeRecycled<RuneInscription>(activation);
}

} // namespace Keepstone
