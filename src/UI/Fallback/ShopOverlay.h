// The built-in shop's first overlay: a card for every hero type with an inspector beside them, the selected hero's
// upgrade, and the equipment for sale.
#pragma once

#include "UI/Fallback/ShopHeroInspector.h"
#include "UI/Kit/HudContext.h"
#include "UI/Kit/Signature.h"

namespace Keepstone
{

class ShopOverlay
{
public:
    /// Starts hidden and empty.
    explicit ShopOverlay(const HudContext& hud);

    WidgetRect& Root() const { return *overlay; }

    /// Of everything that the list shows.
    static Signature ComputeSignature(const GameManager& run);

    void RebuildContent(const GameManager& run);

private:
    WidgetRect& BuildPanel();
    void AddSectionLabel(std::string_view title, std::string_view hint) const;
    WidgetRect& CreateCardGrid(std::string name, size_t itemCount, float cardHeight) const;
    void AddHeroes(const GameManager& run);
    void AddUpgradeButton(const GameManager& run) const;
    void AddEquipment(const GameManager& run) const;
    void SelectHero(HeroType type, const GameManager& run);
    void BuyHeroAndCloseShop(GameManager& run) const;

    const HudContext& context;
    Handle<WidgetRect> overlay;
    Handle<WidgetRect> content;
    ShopHeroInspector inspector;
    std::map<HeroType, Handle<WidgetGraphic>> heroCards;
    HeroType selectedHeroType = AllHeroTypes.front(); ///< Survives rebuilds and closing.
};

} // namespace Keepstone
