// The shop that the HUD builds in code when the run shop's templates are missing: two modal overlays, whose lists are
// rebuilt whole when their inputs have changed. The inputs are compared a few times a second, on unscaled time.
#pragma once

#include "UI/Fallback/EquipmentOverlay.h"
#include "UI/Fallback/ShopOverlay.h"

namespace Keepstone
{

class BuiltInShop
{
public:
    static constexpr float RefreshInterval = 0.15f;

    explicit BuiltInShop(const HudContext& context);

    void Refresh(const GameManager& run);

private:
    void RefreshModalContent(const GameManager& run);
    void ForceRebuild();

    ShopOverlay shop;
    EquipmentOverlay equipment;
    SignatureWatch shopSignature;
    SignatureWatch equipmentSignature;
    float dynamicRefreshTimer = 0.0f;
};

} // namespace Keepstone
