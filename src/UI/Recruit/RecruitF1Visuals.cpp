/*
 * Holds the lookups, checks and field lists for the recruit page's art. The Describe methods hand
 * named members to a Fields object, with the outer type passing it on to its per-mode states. The
 * IsComplete methods tell whether an entry has what drawing needs, but nothing here calls them, so
 * callers must. Rectangles are stored in picture pixels, and Scaled turns them into page units.
 */
#include "UI/Recruit/RecruitF1Visuals.h"

#include <fmt/core.h>

namespace Keepstone
{

std::string RecruitCardKey(RecruitCardMode mode, HeroType type)
{
    // The names are matched to modes by position, so they must keep the order of ByCardMode's
    // members. The key names both the card's object and its material.
    constexpr ByCardMode<std::string_view> Names{"Overview", "Compact", "Expanded"};
    return fmt::format("{}_{}", Names.For(mode), ToString(type));
}

Rect RecruitF1Visuals::SafeAreas::DetailsArea() const
{
    constexpr float GapAboveAction = 24.0f;
    // An authored area wins. Otherwise one is derived: it starts at the role's top left corner,
    // reaches as far right as the widest of the three texts, and ends 24 above the action, so an
    // action at 700 gives a bottom of 676.
    if (!Details.IsEmpty())
        return Details;
    const float right = std::max({Role.XMax(), PassiveText.XMax(), ActiveText.XMax()});
    return Rect::FromMinMax(Role.Min(), {right, Action.y - GapAboveAction});
}

void RecruitF1Visuals::SafeAreas::Describe(Fields& fields)
{
    fields("Name", Name);
    fields("Role", Role);
    fields("Stats", Stats);
    fields("PassiveIcon", PassiveIcon);
    fields("PassiveText", PassiveText);
    fields("ActiveIcon", ActiveIcon);
    fields("ActiveText", ActiveText);
    fields("Action", Action);
    fields("Details", Details);
}

bool RecruitF1Visuals::StateVisual::IsComplete() const
{
    // Highlight and the safe areas aren't checked, so a complete state may still lack them.
    return Frame && Mask && !BodyViewport.IsEmpty() && !PortraitBounds.IsEmpty();
}

void RecruitF1Visuals::StateVisual::Describe(Fields& fields)
{
    fields("Frame", Frame);
    fields("Mask", Mask);
    fields("Highlight", Highlight);
    fields("BodyViewport", BodyViewport);
    fields("PortraitBounds", PortraitBounds);
    fields("Safe", Safe);
}

void RecruitF1Visuals::Composition::Describe(Fields& fields)
{
    fields("BodyHeightOverWindow", BodyHeightOverWindow);
    fields("TopInsetOverWindow", TopInsetOverWindow);
    fields("CenterXOverWindow", CenterXOverWindow);
}

bool RecruitF1Visuals::HeroVisual::IsComplete() const
{
    // A role made up of blanks counts as missing.
    return Portrait && !AlphaBounds.IsEmpty() && !Trim(ShortRole).empty();
}

void RecruitF1Visuals::HeroVisual::Describe(Fields& fields)
{
    fields("HeroType", HeroType);
    fields("Portrait", Portrait);
    fields("AlphaBounds", AlphaBounds);
    fields("ShortRole", ShortRole);
    fields("SourceMapping", SourceMapping);
    // Passes on the same Fields object, so the per-mode compositions are described with the hero's
    // own fields and not under a name of their own.
    Compositions.Describe(fields);
}

const RecruitF1Visuals::HeroVisual* RecruitF1Visuals::FindHero(HeroType type) const
{
    // The first entry wins if a hero is listed twice. The result points into Heroes, so don't keep
    // it across changes to that list, and check it for null.
    const auto found = std::ranges::find(Heroes, type, &HeroVisual::HeroType);
    return found != Heroes.end() ? &*found : nullptr;
}

Rect RecruitF1Visuals::Scaled(const Rect& pixels) const
{
    // Scaling both corners scales position and size alike. At a scale of 0.5, a box at (100, 40)
    // of 200 by 80 becomes one at (50, 20) of 100 by 40.
    return Rect::FromMinMax(pixels.Min() * TextureScale, pixels.Max() * TextureScale);
}

void RecruitF1Visuals::Describe(Fields& fields)
{
    fields("ReferenceSize", ReferenceSize);
    fields("TextureScale", TextureScale);
    fields("Velmoor", Velmoor);
    fields("PortraitShader", PortraitShader);
    States.Describe(fields);
    fields("Heroes", Heroes);
}

} // namespace Keepstone
