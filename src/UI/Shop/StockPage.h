// The page that sells the run's base items, one card for each.
#pragma once

#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class StockPage
{
public:
    StockPage(VelmoorSentrelRuntimeShop& owner, WidgetRect& page) : shop(owner), root(page) {}

    WidgetRect& Root() const { return *root; }

    /// Throws ContentError when an item has no card.
    void Bind();
    void Refresh();

private:
    struct Card
    {
        EquipmentDefinitionPtr definition;
        Handle<ButtonWidget> purchase;
    };

    void Purchase(const EquipmentDefinitionPtr& definition);

    VelmoorSentrelRuntimeShop& shop;
    Handle<WidgetRect> root;
    std::vector<Card> cards;
};

} // namespace Keepstone
