/*
 * Tests the recruitment view alone on a canvas and, at the end, as part of the shipped HUD.
 * Initialize supplies the theme and the recruit callback, SetCandidates the offer, and Refresh the
 * price and whether it can be paid; the view then builds cards whose names join mode and hero,
 * such as Expanded_Vera. Opening a hero replaces the overview with one expanded card and compact
 * ones beside it, and clicks are ignored while the cards move. The fixture shares its copies of
 * the art and theme with the view, so a test can spoil them and watch the view react.
 */
#include "Art/VelmoorSentrelIconResolver.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/UiCues.h"
#include "UI/Hud/HudTest.h"
#include "UI/Recruit/PortraitComposite.h"
#include "UI/Recruit/RecruitCard.h"
#include "UI/Recruit/RecruitKit.h"
#include "UI/Recruit/VelmoorSentrelRecruitView.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using enum HeroType;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr std::array ThreeHeroes{FireMage, Vera, Earthshaker};
constexpr std::array FourHeroes{FireMage, Vera, Earthshaker, IceMage};
constexpr float PageHeight = 941.0f;

// Compares vectors of any length axis by axis and stops at the first axis that is off by more than
// 0.01.
MATCHER_P(IsNear, expected, "")
{
    for (int axis = 0; axis < expected.length(); ++axis)
    {
        *result_listener << arg[axis] << ' ';
        if (std::abs(arg[axis] - expected[axis]) > 0.01f)
            return false;
    }
    return true;
}

class CueRecorder final : public UiCues
{
public:
    explicit CueRecorder(std::vector<VelmoorUiSound>& target) : cues(target) {}
    void PlayUi(VelmoorUiSound sound) override { cues.push_back(sound); }

private:
    std::vector<VelmoorUiSound>& cues;
};

/// The view alone, on a screen whose pixels are page units, with copies of the shipped art that a test may spoil.
class RecruitViewTest : public HudTest
{
protected:
    void SetUp() override
    {
        // Using the default page size for the screen as well makes the page scale 1, so widget
        // rectangles can be compared directly with art coordinates.
        art->ReferenceSize = RecruitF1Visuals{}.ReferenceSize;
        platform.screenSize = art->ReferenceSize;
        Presentation::Install(std::make_unique<CueRecorder>(cues));
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<WidgetCanvas>();
        canvas.Add<WidgetEventSystem>();
        view = CreateEmptyRect(WidgetRect::Of(canvas), "View", Stretched()).Object().Add<VelmoorSentrelRecruitView>();
        view->Visuals = art;
    }

    void Initialize()
    {
        view->Initialize(theme, nullptr, [this](HeroType hero) { recruited.push_back(hero); });
    }

    void Offer(std::span<const HeroType> heroes)
    {
        Initialize();
        view->SetCandidates(heroes);
        view->Refresh(0, true);
    }

    // Longer than a morph, which ends between 0.2 and 0.23 seconds.
    void Settle() { StepSeconds(0.3f); }

    /// On the page, whose y runs down.
    static Vec2 CornerOf(std::string_view path)
    {
        const Rect area = Get(path).ScreenRect();
        return {area.x, PageHeight - area.YMax()};
    }
    static Vec2 BodyOf(const std::string& card) { return CornerOf(card + "/BodyHitArea"); }
    static RecruitCardPose PoseOf(std::string_view card)
    {
        return Get(card).Object().Get<RecruitCard>()->CurrentPose();
    }
    static float AlphaOf(std::string_view graphic) { return Get(graphic).Object().Get<WidgetGraphic>()->GetColor().a; }
    size_t CardCount() const { return view->Object().GetAllInChildren<RecruitCard>().size(); }

    // Declared before the working copy, which is initialised from it; tests also restore from it.
    const RecruitF1Visuals shippedArt = *LoadAsset<RecruitF1Visuals>(RecruitF1Visuals::ResourceKey);
    std::shared_ptr<RecruitF1Visuals> art = std::make_shared<RecruitF1Visuals>(shippedArt);
    std::shared_ptr<VelmoorSentrelUiTheme> theme =
        std::make_shared<VelmoorSentrelUiTheme>(*VelmoorSentrelUiTheme::LoadShipped());
    Handle<VelmoorSentrelRecruitView> view;
    std::vector<HeroType> recruited;
    std::vector<VelmoorUiSound> cues;
};

TEST_F(RecruitViewTest, CardsStandWhereTheOfferAndTheSelectionPutThem)
{
    // Overview cards stand 288 apart and centred: three start at x 415 and end at 415 + 2 * 288 =
    // 991, and a fourth moves the start left by half a step to 271.
    const struct
    {
        std::span<const HeroType> offer;
        std::optional<HeroType> selected;
        std::map<std::string, Vec2> bodies;
    } cases[] = {
        {ThreeHeroes, {}, {{"Overview_FireMage", {415, 240}}, {"Overview_Earthshaker", {991, 240}}}},
        {FourHeroes, {}, {{"Overview_FireMage", {271, 240}}, {"Overview_IceMage", {1135, 240}}}},
        {ThreeHeroes,
         Vera,
         {{"Compact_FireMage", {282, 326}}, {"Expanded_Vera", {498, 242}}, {"Compact_Earthshaker", {1195, 326}}}},
        // A small card is scaled about the corner of its 20-unit margin, which moves its body by 5.6.
        {FourHeroes,
         FireMage,
         {{"Compact_Vera", {252.4f, 332.4f}},
          {"Compact_Earthshaker", {1189.4f, 244.4f}},
          {"Compact_IceMage", {1189.4f, 494.4f}}}},
    };
    for (const auto& [offer, selected, bodies] : cases)
    {
        Offer(offer);
        if (selected)
            view->ShowHero(*selected);
        Settle();
        EXPECT_EQ(CardCount(), offer.size());
        EXPECT_EQ(Find("Overview_IceMage/ExtraChoiceBadge") != nullptr, offer.size() == 4 && !selected);
        for (const auto& [card, body] : bodies)
            EXPECT_THAT(BodyOf(card), IsNear(body)) << card;
    }

    // Half the width but the full height: the smaller ratio, 836 / 1672 = 0.5, wins and keeps the
    // proportions.
    platform.screenSize = {836, 941};
    Step();
    EXPECT_EQ(Get("RecruitReference1672x941").Object().LocalScale(), Vec3(0.5f));
}

TEST_F(RecruitViewTest, OnlyARestingAffordableCardRecruits)
{
    Offer(ThreeHeroes);
    MoveMouse(PointOf("Overview_Vera"));
    EXPECT_NE(Find("Overview_Vera/State_Hover"), nullptr);
    EXPECT_EQ(Find("Overview_FireMage/State_Hover"), nullptr);

    // The button area of an overview card opens the card instead of recruiting. The next two
    // clicks fall into the morph and must have no effect.
    Click(PointOf("Overview_Vera/RecruitPreview"));
    Click(PointOf("Compact_FireMage"));
    Click(PointOf("RecruitButton"));
    ASSERT_TRUE(view->IsTransitioning());
    EXPECT_EQ(view->SelectedHero(), Vera);

    Settle();
    view->Refresh(175, false);
    Click(PointOf("RecruitButton"));
    EXPECT_TRUE(recruited.empty());
    EXPECT_EQ(AlphaOf("RecruitButton/Coin"), 0.5f);

    view->Refresh(175, true);
    Click(PointOf("RecruitButton"));
    EXPECT_THAT(recruited, ElementsAre(Vera));
    EXPECT_THAT(cues, ElementsAre(VelmoorUiSound::Card));

    Click(PointOf("Compact_FireMage"));
    EXPECT_EQ(view->SelectedHero(), FireMage);
}

TEST_F(RecruitViewTest, ThePriceIsCentredAsAGroupAndFreeHasNoCoin)
{
    Offer(ThreeHeroes);
    // Zero and negative prices both count as free.
    for (const auto& [price, text] : {std::pair{175, "175"}, {0, "免费"}, {-5, "免费"}})
    {
        view->Refresh(price, false);
        EXPECT_EQ(TextOf("RecruitPreview/RecruitPrice"), text);
        EXPECT_EQ(Find("RecruitPreview/Coin") != nullptr, price > 0);
        EXPECT_EQ(AlphaOf("RecruitPreview/RecruitPrice"), 1.0f);

        const Rect label = Get("ActionLabel").ScreenRect();
        const Rect amount = Get("RecruitPrice").ScreenRect();
        // The coin adds 36 units between label and amount, 43 against 7, and the group as a whole
        // stays centred on the button.
        EXPECT_NEAR(amount.x - label.XMax(), price > 0 ? 43.0f : 7.0f, 0.01f);
        EXPECT_NEAR((label.x + amount.XMax()) / 2.0f, Get("RecruitPreview").ScreenRect().Center().x, 0.01f);
    }
}

TEST_F(RecruitViewTest, TheExtraChoiceIsOfferedUntilItHasBeenAdded)
{
    Offer(ThreeHeroes);
    EXPECT_EQ(Find("RewardedExtraChoice"), nullptr);

    int requests = 0;
    for (const bool busy : {true, false})
    {
        view->ConfigureRewardedChoice([&] { ++requests; }, busy);
        Click(PointOf("RewardedExtraChoice"));
        EXPECT_EQ(requests, busy ? 0 : 1);
    }
    EXPECT_THAT(CornerOf("RewardedExtraChoice"), IsNear(Vec2(616, 738)));

    // Opening a card moves the extra choice to the upper part of the page at once, but it takes
    // clicks only after the morph.
    view->ShowHero(Vera);
    EXPECT_THAT(CornerOf("RewardedExtraChoice"), IsNear(Vec2(616, 174)));
    EXPECT_FALSE(IsInteractable("RewardedExtraChoice"));
    Settle();
    EXPECT_TRUE(IsInteractable("RewardedExtraChoice"));

    // A new offer drops the open card and returns to the overview without a morph. The status line
    // stays until the choice is configured away.
    view->SetCandidates(FourHeroes);
    EXPECT_FALSE(view->IsExpanded() || view->IsTransitioning());
    EXPECT_EQ(Find("RewardedExtraChoice"), nullptr);
    EXPECT_EQ(TextOf("ExtraChoiceStatus"), "已增加一个选择");
    view->ConfigureRewardedChoice(nullptr, false);
    EXPECT_EQ(Find("ExtraChoiceStatus"), nullptr);
}

TEST_F(RecruitViewTest, AMorphStartsFromWhatIsOnTheScreenEvenInsideAnother)
{
    // Morphs run on unscaled time, so a frozen clock must not stop them.
    Clock::Get().SetTimeScale(0.0f);
    Offer(ThreeHeroes);
    const RecruitCardPose overview = PoseOf("Overview_Vera");
    view->ShowHero(Vera);
    // The numbers fit a morph of 0.22 seconds that slows towards its end. After 0.0275 seconds the
    // old card is half faded and the new one still invisible; after 0.11, half the time, the card
    // has covered 1 - (1 - 0.5)^3 = 0.875 of the way.
    Step(1, 0.0275f);
    EXPECT_NEAR(PoseOf("TransitionFrom_Vera").alpha, 0.5f, 0.001f);
    EXPECT_EQ(PoseOf("Expanded_Vera").alpha, 0.0f);

    Step(1, 0.0825f);
    const RecruitCardPose halfway = PoseOf("Expanded_Vera");
    const RecruitCardPose& expanded = Get("Expanded_Vera").Object().Get<RecruitCard>()->RestingPose();
    EXPECT_THAT(halfway.position, IsNear(Lerp(overview.position, expanded.position, 0.875f)));
    EXPECT_THAT(halfway.size, IsNear(Lerp(overview.size, expanded.size, 0.875f)));

    view->ShowHero(FireMage);
    // Six, not nine: the cards that the first morph was fading out are gone, leaving three
    // outgoing and three incoming.
    EXPECT_EQ(CardCount(), 6u);
    EXPECT_THAT(PoseOf("Compact_Vera").size, IsNear(halfway.size));
    Step(2, 0.1f);
    EXPECT_TRUE(view->IsTransitioning());
    Step(1, 0.03f);
    EXPECT_EQ(CardCount(), 3u);

    view->ShowHero(FireMage);
    EXPECT_FALSE(view->IsTransitioning());
}

TEST_F(RecruitViewTest, ClosingEndsAMorphAndOpeningRaisesTheCards)
{
    Offer(ThreeHeroes);
    view->ShowHero(Vera);
    Step();
    // Hiding the view finishes the morph and drops the outgoing cards, so that it cannot reopen
    // halfway through one.
    view->Object().SetActive(false);
    EXPECT_FALSE(view->IsTransitioning());
    EXPECT_EQ(CardCount(), 3u);
    view->ResetOverview();
    EXPECT_FALSE(view->IsTransitioning());

    view->Object().SetActive(true);
    // Opening starts the cards 24 units low. After 0.12 seconds 3 units are left, an eighth of the
    // way, while alpha is at a half; clicks are ignored until the cards rest.
    EXPECT_THAT(BodyOf("Overview_FireMage"), IsNear(Vec2(415, 264)));
    Step(2, 0.06f);
    EXPECT_THAT(BodyOf("Overview_FireMage"), IsNear(Vec2(415, 243)));
    EXPECT_NEAR(PoseOf("Overview_FireMage").alpha, 0.5f, 0.001f);
    Click(PointOf("Overview_FireMage"));
    EXPECT_FALSE(view->IsExpanded());

    Settle();
    Click(PointOf("Overview_FireMage"));
    EXPECT_TRUE(view->IsExpanded());
}

TEST_F(RecruitViewTest, DetailsScrollOnlyWhenTheyDoNotFit)
{
    view->BuildPreview(theme, nullptr, ThreeHeroes);
    view->ShowHero(Vera);
    Settle();
    EXPECT_EQ(TextOf("Stats"), "基础属性\n攻击 18   攻速 0.8/秒   射程 6.2");
    EXPECT_EQ(TextOf("PassiveText"), "被动 · 会心");
    EXPECT_EQ(TextOf("ActiveText"), "主动 · 贯穿狙击");
    EXPECT_EQ(Find("ScrollTrack"), nullptr);

    view->ShowHero(Earthshaker);
    Settle();
    EXPECT_NE(Find("ScrollTrack"), nullptr);
    MoveMouse(Get("DetailsScroll").ScreenRect().Center());
    Input::Get().PostWheel(-2.0f);
    Step();
    EXPECT_EQ(Get("DetailsScroll").Object().Get<ScrollView>()->Offset(), 44.0f);
}

TEST_F(RecruitViewTest, AFaultyOfferChangesNothing)
{
    Offer(ThreeHeroes);
    const std::pair<std::vector<HeroType>, std::string> cases[] = {
        {{Vera, IceMage}, "Recruitment expects three or four externally selected candidates."},
        {{AllHeroTypes.begin(), AllHeroTypes.end()},
         "Recruitment expects three or four externally selected candidates."},
        {{Vera, IceMage, Vera}, "Candidates must be distinct known heroes."},
        {{Vera, IceMage, HeroType{9}}, "Candidates must be distinct known heroes."},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { view->SetCandidates(fault.first); }, ThrowsMessage<std::invalid_argument>(fault.second));
    EXPECT_THROW(view->ShowHero(IceMage), std::invalid_argument);
    EXPECT_TRUE(std::ranges::equal(view->Candidates(), ThreeHeroes));
}

struct ArtFault
{
    std::function<void()> spoil;
    std::string message;
};

TEST_F(RecruitViewTest, IncompleteArtLeavesTheViewUninitialised)
{
    // The theme fault must stay last, because the loop restores only the art before each round.
    const ArtFault faults[] = {
        {[&] { art->Velmoor = nullptr; },
         "F1 recruitment requires its visual config, velmoor and production theme/font."},
        {[&] { art->TextureScale = 0.0f; }, "F1 reference dimensions must be positive."},
        {[&] { art->States.Compact.PortraitBounds.height = 0.0f; }, "Incomplete recruit card state."},
        {[&] { art->Heroes.pop_back(); }, "Missing independent recruit portrait mapping: ThunderMage"},
        {[&] { art->Heroes[2].ShortRole = " "; }, "Missing independent recruit portrait mapping: Vera"},
        {[&] { theme->SkillActive[2] = nullptr; }, "Missing recruit skill mapping: Vera"},
    };
    log.ExpectError("skill/active/PiercingSnipe");
    // A cached icon could stand in for the missing one, so the cache is emptied first.
    VelmoorSentrelIconResolver::ClearCache();
    for (const auto& [spoil, message] : faults)
    {
        *art = shippedArt;
        spoil();
        EXPECT_THAT([&] { Initialize(); }, ThrowsMessage<ContentError>(StrEq(message)));
    }

    // Both calls are remembered although no card can be built yet, so the later Initialize opens
    // Vera directly.
    view->SetCandidates(ThreeHeroes);
    view->ShowHero(Vera);
    EXPECT_EQ(CardCount(), 0u);
    *theme = *VelmoorSentrelUiTheme::LoadShipped();
    Initialize();
    EXPECT_NE(Find("Expanded_Vera"), nullptr);
}

TEST_F(RecruitViewTest, ACardThatCannotBeBuiltLeavesThePageAsItWas)
{
    Offer(ThreeHeroes);
    RecruitF1Visuals::SafeAreas& safe = art->States.Expanded.Safe;
    const ArtFault faults[] = {
        {[&] { safe.Details.height += 100.0f; }, "Recruit details must have sufficient room above its action area."},
        {[&] { art->Heroes[2].Compositions.Compact.BodyHeightOverWindow = 0.0f; },
         "Invalid recruit portrait composition: Compact_Vera"},
    };
    for (const auto& [spoil, message] : faults)
    {
        // Only the safe areas are restored between rounds, so the portrait fault has to come last.
        safe = shippedArt.States.Expanded.Safe;
        spoil();
        EXPECT_THAT([&] { view->ShowHero(FireMage); }, ThrowsMessage<ContentError>(StrEq(message)));
        EXPECT_FALSE(view->IsExpanded());
        EXPECT_EQ(CardCount(), 3u);
    }

    // Without a Details area, one is derived from Role and ActiveText. Together they span x 700 to
    // 1300, 600 units, and the height runs from 24 below the top of Role down to Action; the
    // widget's own size is half of each. Vera is the hero to open here, because her compact
    // composition is still spoilt and an expanded card does not read it.
    safe.Details = {};
    safe.Role = {700, 200, 300, 60};
    safe.ActiveText = {900, 500, 400, 100};
    view->ShowHero(Vera);
    EXPECT_THAT(Get("DetailsScroll").Size(), IsNear(Vec2(300.0f, (safe.Action.y - 224.0f) / 2.0f)));
}

TEST_F(RecruitViewTest, ThePortraitAndTheLandscapeArePlacedInFractionsOfTheMask)
{
    const auto page = art->Velmoor->GetTexture();
    const auto sprite = [&](float width, float height) { return Sprite::Create(page, {0, 0, width, height}, {}); };
    art->Velmoor = sprite(800, 600);
    art->States.Compact.Mask = sprite(500, 1000);
    art->States.Compact.PortraitBounds = {50, 100, 400, 600};
    art->Heroes[2] = {Vera, sprite(200, 400), {20, 50, 100, 300}, "role", "", {.Compact = {1.5f, 0.1f, 0.25f}}};
    art->PortraitShader = nullptr;

    RecruitKit kit(art, theme, nullptr);
    const Asset<Material> material = kit.PortraitMaterial(RecruitCardMode::Compact, Vera);
    EXPECT_EQ(material->name, "RecruitF1_Compact_Vera");
    // Size comes first, then the lower left corner. The picture covers the 400 by 600 window at
    // scale 1, and against the 500 by 1000 mask that is 800 / 500 = 1.6 wide and 600 / 1000 = 0.6
    // high. Centring gives x 50 + (400 - 800) / 2 = -150, or -0.3, and the bottom lies at 1000 -
    // 100 - 600 = 300, or 0.3.
    EXPECT_THAT(*material->properties.Find("_VelmoorRect"), IsNear(Vec4(1.6f, 0.6f, -0.3f, 0.3f)));
    // The body, 300 high, must become 1.5 * 600 = 900, so the portrait grows threefold to 600 by
    // 1200. Its body centre, 70 * 3 = 210 from the left, goes to a quarter of the window, 50 + 100
    // = 150, giving x -60, or -0.12. The body top goes a tenth of the window down, to 160, which
    // puts the bottom edge at -210, or -0.21.
    EXPECT_THAT(*material->properties.Find("_PortraitRect"), IsNear(Vec4(1.2f, 1.2f, -0.12f, -0.21f)));
    // Materials are kept per mode and hero, which is why the failure below asks for another mode.
    EXPECT_EQ(kit.PortraitMaterial(RecruitCardMode::Compact, Vera), material);

    files.Remove("Shaders/UI/VelmoorSentrel/RecruitPortrait.glsl");
    Resources::Get().ForgetAll();
    EXPECT_THAT([&] { kit.PortraitMaterial(RecruitCardMode::Overview, Vera); },
                ThrowsMessage<ContentError>(StrEq("Recruit portrait shader is missing.")));
}

TEST_F(RecruitViewTest, TheShippedPicturesThatTheShaderReadsAreUntrimmed)
{
    std::vector sprites{art->Velmoor, art->States.Overview.Mask, art->States.Compact.Mask, art->States.Expanded.Mask};
    for (const RecruitF1Visuals::HeroVisual& hero : art->Heroes)
        sprites.push_back(hero.Portrait);
    for (const Asset<Sprite>& sprite : sprites)
    {
        const Rect& stored = sprite->Quad().uv;
        // A trimmed picture is stored smaller than its full rectangle, so the two would differ.
        // Multiplying by 100 tightens the tolerance of IsNear to 0.0001.
        EXPECT_THAT(PortraitComposite::SpriteUV(*sprite) * 100.0f, IsNear(Vec4(stored.Size(), stored.Min()) * 100.0f))
            << sprite->Name();
    }
}

using ShippedRecruitPageTest = HudTest;

TEST_F(ShippedRecruitPageTest, ATapOpensACardAndASecondRecruitsItsHero)
{
    UsePhone();
    const GameManager& run = StartHud();
    Press("OpenRecruit");
    Press("OpenRecruit");
    EXPECT_EQ(Find("RuntimeRecruit"), nullptr) << "the page must not cover the button that closes it";

    Press("OpenRecruit");
    StepSeconds(0.1f);
    // The hero is read from the view, since this test does not choose the offer.
    const HeroType hero = World::Get().FindFirst<VelmoorSentrelRecruitView>()->Candidates()[1];
    Press(RecruitCardKey(RecruitCardMode::Overview, hero));
    StepSeconds(0.1f);
    Press("RecruitButton");
    EXPECT_THAT(run.PendingHeroes(), ElementsAre(hero));
    EXPECT_EQ(Find("RuntimeRecruit"), nullptr);
}

} // namespace
} // namespace Keepstone
