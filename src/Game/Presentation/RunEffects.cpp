/*
 * Makes a new base-class presenter on each call and hands it to the caller, so that a run without
 * installed effects still has objects to call. The complete types are needed here, while the
 * header only declares them.
 */
#include "Game/Presentation/RunEffects.h"

#include "Game/Presentation/ArtifactVisuals.h"
#include "Game/Presentation/AuraPresenter.h"
#include "Game/Presentation/EquipmentPresenter.h"

namespace Keepstone
{

std::unique_ptr<EquipmentPresenter> RunEffects::CreateEquipmentPresenter(GameManager& /*run*/)
{
    return std::make_unique<EquipmentPresenter>();
}

std::unique_ptr<AuraPresenter> RunEffects::CreateAuraPresenter(GameManager& /*run*/)
{
    return std::make_unique<AuraPresenter>();
}

std::unique_ptr<ArtifactVisuals> RunEffects::CreateArtifactVisuals()
{
    return std::make_unique<ArtifactVisuals>();
}

} // namespace Keepstone
