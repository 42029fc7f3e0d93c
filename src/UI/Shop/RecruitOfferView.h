// What the shop needs of the component that draws the recruit cards. The view owns no game state: it is told the
// offer and the price, and reports the player's decisions.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/WidgetRect.h"

#include <functional>

namespace Keepstone
{

class Font;
struct VelmoorSentrelUiTheme;

class RecruitOfferView : public Widget
{
public:
    virtual void Initialize(const Asset<VelmoorSentrelUiTheme>& uiTheme, const Asset<Font>& uiFont,
                            std::function<void(HeroType)> recruitRequested) = 0;
    virtual void ConfigureRewardedChoice(std::function<void()> requested, bool busy) = 0;
    virtual void SetCandidates(std::span<const HeroType> snapshot) = 0;
    virtual void Refresh(int recruitPrice, bool affordable) = 0;

    /// The hero whose card is expanded; none on the overview.
    virtual std::optional<HeroType> SelectedHero() const = 0;
    bool IsExpanded() const { return SelectedHero().has_value(); }

    virtual void BackToOverview() = 0;
    void ResetOverview() { BackToOverview(); }
};

} // namespace Keepstone
