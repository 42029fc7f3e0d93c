// "招募", the coin and the price, centred as one group on a card's enamel plate. On the expanded card the row is the
// recruit button; on the overview it only previews the price.
#pragma once

#include "UI/Kit/HudWidgets.h"

namespace Keepstone
{

class RecruitKit;

class RecruitActionRow final : public Widget
{
public:
    static RecruitActionRow& CreatePreview(const RecruitKit& kit, WidgetRect& card, const Rect& area);
    static RecruitActionRow& CreateButton(const RecruitKit& kit, WidgetRect& card, const Rect& area,
                                          ClickAction recruit);

    /// The button is dimmed when the player cannot pay, and locked then and while the cards move.
    void Show(int price, bool affordable, bool cardsMoving);

private:
    struct Metrics
    {
        float fontSize = 0.0f;
        float gap = 0.0f; ///< After the label.
        float coinSize = 0.0f;
        float coinStep = 0.0f; ///< From the coin's left edge to the price's.
    };

    static RecruitActionRow& Create(const RecruitKit& kit, WidgetRect& root, const Metrics& metrics);
    void LayOut(int price);

    Metrics metrics;
    Handle<TextLabel> label;
    Handle<TextLabel> priceLabel;
    Handle<ImageWidget> coin;
    Handle<ButtonWidget> button; ///< None on a preview.
    std::optional<int> shownPrice;
};

} // namespace Keepstone
