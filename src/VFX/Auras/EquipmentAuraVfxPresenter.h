// Keeps one footprint under each hero who carries an aura. A ring moves by exactly the combat time that has passed:
// it holds in a pause, and does not jump when the battle resumes or changes its context.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Game/Presentation/ArtifactVisuals.h"
#include "Game/Presentation/AuraPresenter.h"

#include <optional>
#include <unordered_map>

namespace Keepstone
{

class AuraFootprintView;
class GameManager;
class SceneObject;
class Template;

class EquipmentAuraVfxPresenter final : public AuraPresenter
{
public:
    static constexpr std::string_view ResourcePath = "VFX/EquipmentAuras/Aura_Combined";

    explicit EquipmentAuraVfxPresenter(GameManager& owner);

    void BeginSync(int contextId, double contextTime, bool paused) override;
    void Sync(HeroUnit& hero, int hornStage, int bannerStage) override;
    void EndSync() override;
    void TickCombat() override;
    void Clear() override;

    int Count() const { return static_cast<int>(entries.size()); }
    /// None when the hero has no ring.
    AuraFootprintView* GetView(HeroUnit& hero) const;

private:
    struct Entry
    {
        Handle<SceneObject> root;
        Handle<AuraFootprintView> view;
        bool seen = false;
        /// What the next advance is measured from.
        std::optional<CombatMoment> stamp{};
        bool paused = false;

        bool IsIntact() const;
        void UpdateClock(CombatMoment now, bool nowPaused, bool advance);
        void Release() const;
    };

    /// None without a usable template.
    Entry* EntryFor(HeroUnit& hero);
    const Template* FootprintTemplate();

    Handle<GameManager> manager;
    std::unordered_map<Handle<HeroUnit>, Entry> entries;
    Asset<Template> footprint;
    bool resourceChecked = false;
    CombatMoment syncMoment;
    bool syncPaused = false;
};

} // namespace Keepstone
