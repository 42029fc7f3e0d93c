// The authored art of the recruit cards: a frame and its geometry for each card mode, and a portrait for each hero.
// Rectangles are in the pixels of the source art, from its top left corner.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

enum class RecruitCardMode
{
    Overview, ///< One of the row of candidates, while no card is open.
    Compact,  ///< Set aside, while another card is open.
    Expanded, ///< Open, with the hero's details and the recruit button.
};

/// "Expanded_IceMage": the name of a card's object and of its portrait material.
std::string RecruitCardKey(RecruitCardMode mode, HeroType type);

/// One value for each card mode.
template <typename T>
struct ByCardMode
{
    T Overview;
    T Compact;
    T Expanded;

    const T& For(RecruitCardMode mode) const
    {
        return *std::array{&Overview, &Compact, &Expanded}[static_cast<size_t>(mode)];
    }

    void Describe(Fields& fields)
    {
        fields("Overview", Overview);
        fields("Compact", Compact);
        fields("Expanded", Expanded);
    }
};

struct RecruitF1Visuals
{
    static constexpr std::string_view ResourceKey = "UI/RecruitF1Visuals";

    /// Where a frame leaves room for the texts and the button.
    struct SafeAreas
    {
        Rect Name;
        Rect Role;
        Rect Stats;
        Rect PassiveIcon;
        Rect PassiveText;
        Rect ActiveIcon;
        Rect ActiveText;
        Rect Action;
        Rect Details; ///< Optional whole right-hand scrolling area; zero uses Role through the space above Action.

        Rect DetailsArea() const;
        void Describe(Fields& fields);
    };

    struct StateVisual
    {
        Asset<Sprite> Frame;     ///< Its size is the card's.
        Asset<Sprite> Mask;      ///< As large as the frame; the portrait shows where it is opaque.
        Asset<Sprite> Highlight; ///< Optional.
        Rect BodyViewport;       ///< Takes the clicks. Its top left corner is what the page places.
        Rect PortraitBounds;
        SafeAreas Safe;

        bool IsComplete() const;
        void Describe(Fields& fields);
    };

    /// Places the opaque part of a portrait, in fractions of the portrait window.
    struct Composition
    {
        float BodyHeightOverWindow = 1.15f;
        float TopInsetOverWindow = 0.035f;
        float CenterXOverWindow = 0.5f;

        void Describe(Fields& fields);
    };

    struct HeroVisual
    {
        Keepstone::HeroType HeroType{};
        Asset<Sprite> Portrait;
        Rect AlphaBounds; ///< The opaque part of the portrait.
        std::string ShortRole;
        std::string SourceMapping; ///< A note on where the art comes from.
        ByCardMode<Composition> Compositions;

        bool IsComplete() const;
        void Describe(Fields& fields);
    };

    Vec2 ReferenceSize{1672.0f, 941.0f}; ///< Of the page, in page units.
    float TextureScale = 0.5f;           ///< Page units to a pixel of the art.
    Asset<Sprite> Velmoor;               ///< The landscape behind every portrait.
    Asset<Shader> PortraitShader;        ///< None: it is found by its usual name.
    ByCardMode<StateVisual> States;
    std::vector<HeroVisual> Heroes;

    const HeroVisual* FindHero(HeroType type) const;

    /// From pixels of the art to page units.
    Rect Scaled(const Rect& pixels) const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
