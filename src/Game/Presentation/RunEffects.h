/// Makes the presenters that live as long as one run. The class is also the silent form, and makes silent ones.
#pragma once

#include <memory>

namespace Keepstone
{

class ArtifactVisuals;
class AuraPresenter;
class EquipmentPresenter;
class GameManager;

class RunEffects
{
public:
    virtual ~RunEffects() = default;

    /// None of the three returns null.
    virtual std::unique_ptr<EquipmentPresenter> CreateEquipmentPresenter(GameManager& run);
    virtual std::unique_ptr<AuraPresenter> CreateAuraPresenter(GameManager& run);

    /// One for the artifact engine, and one for the abilities of support enemies.
    virtual std::unique_ptr<ArtifactVisuals> CreateArtifactVisuals();

    /// Prepares the damage numbers, so that the first fight does not stutter.
    virtual void WarmUp() {}
};

} // namespace Keepstone
