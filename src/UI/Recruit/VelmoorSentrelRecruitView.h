// The recruit page: an offer of three or four heroes as illustrated cards, one of which the player opens and recruits.
// The view holds no game state. Its owner gives it the offer and the price, and hears the player's decisions through
// two callbacks. Until it has been initialised it only remembers what it is told.
#pragma once

#include "UI/Shop/RecruitOfferView.h"

namespace Keepstone
{

class RecruitStage;
struct RecruitF1Visuals;

class VelmoorSentrelRecruitView final : public RecruitOfferView
{
public:
    using RecruitRequest = std::function<void(HeroType)>;
    using ExtraChoiceRequest = std::function<void()>;

    Asset<RecruitF1Visuals> Visuals; ///< None: the shipped record is loaded.

    VelmoorSentrelRecruitView();
    ~VelmoorSentrelRecruitView() override;

    /// Every call stores the callback, and the first that succeeds builds the page. No font means the theme's.
    /// Throws ContentError when any of the art is missing.
    void Initialize(const Asset<VelmoorSentrelUiTheme>& uiTheme, const Asset<Font>& uiFont,
                    RecruitRequest recruitRequested) override;

    /// Shows an offer that recruits nobody and costs nothing. Returns the stage.
    WidgetRect& BuildPreview(const Asset<VelmoorSentrelUiTheme>& uiTheme, const Asset<Font>& uiFont,
                             std::span<const HeroType> heroes);

    /// Shows the overview of a new offer at once. Throws std::invalid_argument unless it is 3 or 4 distinct heroes.
    void SetCandidates(std::span<const HeroType> snapshot) override;
    std::span<const HeroType> Candidates() const { return candidates; }

    /// Costs nothing when neither has changed.
    void Refresh(int recruitPrice, bool affordable) override;

    /// Without a callback the page does not mention the extra choice. While busy, its button is locked.
    void ConfigureRewardedChoice(ExtraChoiceRequest requested, bool busy) override;
    void RefreshRewardedChoice();

    /// Expands a candidate's card. Throws std::invalid_argument for a hero who is not on offer.
    void ShowHero(HeroType type);
    void BackToOverview() override { Select(std::nullopt); }

    std::optional<HeroType> SelectedHero() const override { return selected; }

    /// While the cards move, the page takes no clicks.
    bool IsTransitioning() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Select(std::optional<HeroType> hero);
    void RefreshControls();

    bool TakesClicks() const { return IsActiveAndEnabled() && !IsTransitioning(); }
    void CardClicked(HeroType type);
    void RecruitClicked(HeroType type);
    void ExtraChoiceClicked();

    std::unique_ptr<RecruitStage> stage; ///< None until initialised.
    std::vector<HeroType> candidates;
    std::optional<HeroType> selected;
    int price = 0;
    bool canAfford = false;
    bool rewardBusy = false;
    RecruitRequest requestRecruit;
    ExtraChoiceRequest requestExtraChoice;
};

} // namespace Keepstone
