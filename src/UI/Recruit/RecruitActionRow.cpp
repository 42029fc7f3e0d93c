/*
 * Builds the label, coin and price of a recruit row and keeps them centred as the price changes.
 * Both factories go through Create, which leaves the parts without a place; the first Show lays
 * them out. Later calls to Show lay out again only for a new price, but refresh the colours and
 * the button's lock each time. A row counts as a preview when its button handle is empty.
 */
#include "UI/Recruit/RecruitActionRow.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "UI/Recruit/RecruitKit.h"

namespace Keepstone
{

RecruitActionRow& RecruitActionRow::CreatePreview(const RecruitKit& kit, WidgetRect& card, const Rect& area)
{
    return Create(kit, RecruitKit::MakeRect(card, "RecruitPreview", area),
                  {.fontSize = 27.0f, .gap = 7.0f, .coinSize = 29.0f, .coinStep = 36.0f});
}

RecruitActionRow& RecruitActionRow::CreateButton(const RecruitKit& kit, WidgetRect& card, const Rect& area,
                                                 ClickAction recruit)
{
    WidgetRect& root = RecruitKit::MakeRect(card, "RecruitButton", area);
    RecruitActionRow& row = Create(kit, root, {.fontSize = 38.0f, .gap = 10.0f, .coinSize = 40.0f, .coinStep = 50.0f});
    // Added after Create because the row itself doesn't need it. Show later tests this handle to
    // tell a button from a preview.
    row.button = RecruitKit::MakePlainButton(root, RecruitKit::CatchPointer(root), std::move(recruit));
    return row;
}

RecruitActionRow& RecruitActionRow::Create(const RecruitKit& kit, WidgetRect& root, const Metrics& metrics)
{
    const TextLook look{metrics.fontSize, RecruitKit::Cream};
    auto& row = root.Object().Add<RecruitActionRow>();
    row.metrics = metrics;
    // The empty rectangle is a placeholder until LayOut measures the text.
    row.label = kit.Text(root, "ActionLabel", "招募", {}, look);
    row.priceLabel = kit.Text(root, "RecruitPrice", "", {}, look);
    row.coin = CreateImage(root, "Coin",
                           VelmoorSentrelIconResolver::ResolveCoreIcon(kit.Theme(), VelmoorSentrelCoreIcon::Coin));
    return row;
}

void RecruitActionRow::Show(int price, bool affordable, bool cardsMoving)
{
    constexpr float DimmedAlpha = 0.5f;
    // An empty shownPrice differs from every price, so the first call lays the row out even when
    // the price is 0.
    if (std::exchange(shownPrice, price) != price)
        LayOut(price);

    // A preview has no button and so keeps full colour even when the hero is too dear. Moving
    // cards lock the button without dimming it.
    const Color color = RecruitKit::Cream.WithAlpha(button && !affordable ? DimmedAlpha : 1.0f);
    label->SetColor(color);
    priceLabel->SetColor(color);
    coin->SetColor(color);
    if (button)
        button->interactable = affordable && !cardsMoving;
}

void RecruitActionRow::LayOut(int price)
{
    constexpr float TextSlack = 4.0f;
    const bool free = price == 0;
    priceLabel->SetText(free ? "免费" : std::to_string(price));
    SetShown(*coin, !free);

    const Vec2 row = GetRect().Size();
    const float labelWidth = label->PreferredSize().x + TextSlack;
    const float priceWidth = priceLabel->PreferredSize().x + TextSlack;
    // A free hero hides the coin, and a step of 0 lets the price text take its place, so no hole
    // is left in the group.
    const float coinStep = free ? 0.0f : metrics.coinStep;
    // In a row 300 wide, a label of 80, a gap of 10, a coin step of 50 and a price of 60 make 200.
    // The group then starts at 50, the coin at 140 and the price at 190, and it ends at 250.
    const float left = (row.x - (labelWidth + metrics.gap + coinStep + priceWidth)) / 2.0f;
    const float coinLeft = left + labelWidth + metrics.gap;

    label->GetRect().PlaceFromTopLeft({left, 0.0f, labelWidth, row.y});
    coin->GetRect().PlaceFromTopLeft({coinLeft, (row.y - metrics.coinSize) / 2.0f, metrics.coinSize, metrics.coinSize});
    priceLabel->GetRect().PlaceFromTopLeft({coinLeft + coinStep, 0.0f, priceWidth, row.y});
}

} // namespace Keepstone
