/*
 * Gives each hero with an aura an instantiated footprint and drives it from two sides. A sync pass
 * is BeginSync, then Sync for the heroes, then EndSync; it settles which rings exist, where they
 * lie and which stages they show. TickCombat moves the animation by the combat time that has
 * passed since an entry's stamp. Both sides meet in Entry::UpdateClock, which looks after that
 * stamp.
 */
#include "VFX/Auras/EquipmentAuraVfxPresenter.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Template.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "VFX/Auras/AuraFootprintView.h"

#include <utility>

namespace Keepstone
{

EquipmentAuraVfxPresenter::EquipmentAuraVfxPresenter(GameManager& owner) : manager(owner) {}

void EquipmentAuraVfxPresenter::BeginSync(int contextId, double contextTime, bool paused)
{
    syncMoment = {contextId, contextTime};
    syncPaused = paused;
    // EndSync takes an unmarked entry for one no longer wanted, so old marks must go before the
    // heroes are synced.
    for (auto& [hero, entry] : entries)
        entry.seen = false;
}

void EquipmentAuraVfxPresenter::Sync(HeroUnit& hero, int hornStage, int bannerStage)
{
    // A hero with neither stage is simply left unmarked; an existing ring then goes at EndSync,
    // not here.
    Entry* entry = hornStage >= 0 || bannerStage >= 0 ? EntryFor(hero) : nullptr;
    if (entry == nullptr)
        return;
    entry->seen = true;
    entry->root->SetPosition(hero.EquipmentAuraGroundPosition());
    // SetStages writes out the whole presentation, so it is kept for changes. A new view starts
    // with both stages at NoStage, so its first sync gets through.
    if (entry->view->HornStage() != hornStage || entry->view->BannerStage() != bannerStage)
        entry->view->SetStages(hornStage, bannerStage);
    entry->UpdateClock(syncMoment, syncPaused, false);
}

void EquipmentAuraVfxPresenter::EndSync()
{
    std::erase_if(entries, [](const auto& pair) {
        // Release must come before the erase, while the entry's handles can still reach the scene
        // object.
        if (!pair.second.seen)
            pair.second.Release();
        return !pair.second.seen;
    });
}

void EquipmentAuraVfxPresenter::TickCombat()
{
    if (!manager || !manager->IsActiveAndEnabled() || manager->GameOver())
    {
        Clear();
        return;
    }
    const int context = manager->ActiveCombatContextId();
    const CombatMoment now{context, manager->Artifacts().GetContextTime(context)};
    for (auto& [hero, entry] : entries)
    {
        // A broken entry is passed over here; it is replaced by the hero's next Sync or dropped by
        // EndSync.
        if (entry.IsIntact())
            entry.UpdateClock(now, manager->IsBattlePaused(), true);
    }
}

void EquipmentAuraVfxPresenter::Clear()
{
    for (const auto& [hero, entry] : entries)
        entry.Release();
    entries.clear();
}

AuraFootprintView* EquipmentAuraVfxPresenter::GetView(HeroUnit& hero) const
{
    const auto found = entries.find(hero);
    return found != entries.end() && found->second.IsIntact() ? found->second.view.Get() : nullptr;
}

EquipmentAuraVfxPresenter::Entry* EquipmentAuraVfxPresenter::EntryFor(HeroUnit& hero)
{
    if (const auto found = entries.find(hero); found != entries.end())
    {
        if (found->second.IsIntact())
            return &found->second;
        // The root may have outlived its view, so even a broken entry is released before a new one
        // takes its place.
        found->second.Release();
        entries.erase(found);
    }

    const Template* source = FootprintTemplate();
    if (source == nullptr)
        return nullptr;
    SceneObject& root = Instantiate(*source, hero.EquipmentAuraGroundPosition(), 0.0f);
    root.SetName(fmt::format("EquipmentAura_{}", hero.stableHeroId));
    root.SetLocalScale(1.0f);

    auto* view = root.GetInChildren<AuraFootprintView>(Search::IncludeInactive);
    // The combat clock alone must move this view; left on, the frame time would be added as well.
    // Clearing then removes any authored stage, so nothing shows before Sync sets the real ones.
    view->SetAutoAdvance(false);
    view->ClearPresentation();
    return &(entries[hero] = {root, view});
}

const Template* EquipmentAuraVfxPresenter::FootprintTemplate()
{
    // The first call sets the flag whatever comes of it, so a failed load is neither repeated nor
    // logged again.
    if (std::exchange(resourceChecked, true))
        return footprint.get();

    footprint = LoadAsset<Template>(ResourcePath);
    if (!footprint || footprint->Root().GetInChildren<AuraFootprintView>(Search::IncludeInactive) == nullptr)
    {
        footprint = nullptr;
        Log::Warning("[EquipmentAuraVfx] Missing or invalid Resources/VFX/EquipmentAuras/Aura_Combined; persistent "
                     "aura visuals are unavailable, gameplay aura rules remain active.");
    }
    return footprint.get();
}

bool EquipmentAuraVfxPresenter::Entry::IsIntact() const
{
    return root && view && !view->IsDestroyed();
}

void EquipmentAuraVfxPresenter::Entry::UpdateClock(CombatMoment now, bool nowPaused, bool advance)
{
    view->SetPaused(nowPaused);
    if (!std::isfinite(now.time))
    {
        // Without a stamp the next finite time only sets a new one, and the ring moves again from
        // the call after that.
        stamp.reset();
        return;
    }

    // Both this call and the previous one must be unpaused and in the same context. The first call
    // after a pause therefore only sets the stamp, and the time in between is not caught up.
    const bool running = stamp && stamp->context == now.context && !nowPaused && !paused;
    paused = nowPaused;
    if (running && advance)
        view->AdvanceVisualTime(static_cast<float>(now.time - stamp->time));

    // A sync pass of a running battle leaves the stamp, so that each tick measures from the one before.
    if (!running || advance)
        stamp = now;
}

void EquipmentAuraVfxPresenter::Entry::Release() const
{
    if (view)
        view->ClearPresentation();
    if (root)
    {
        root->SetActive(false);
        root->Destroy();
    }
}

} // namespace Keepstone
