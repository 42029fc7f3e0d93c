/*
 * Fits a hero's sprite into a portrait viewport from a table of authored sizes and offsets. TryGet
 * finds the entry, and Apply scales it to the parent rect before placing the image about its
 * centre. Both checks in Apply come before the first change to the image, so a throw leaves the
 * portrait as it was.
 */
#include "UI/Kit/DeploymentPortraitLayout.h"

#include "Art/ArtAssets.h"
#include "Engine/Widgets/ImageWidget.h"
#include "UI/Kit/Placement.h"

namespace Keepstone::DeploymentPortraitLayout
{
namespace
{

constexpr std::array Entries{
    Entry{HeroType::PhantomArcher, 142.0146f, {1.3869f, -5.2701f}},
    Entry{HeroType::RicochetArcher, 108.6927f, {-0.6369f, -1.4860f}},
    Entry{HeroType::Vera, 137.0141f, {0.0f, 2.6761f}},
    Entry{HeroType::SwordSaint, 120.8447f, {-0.2360f, 0.7081f}},
    Entry{HeroType::SwordSoul, 90.4930f, {-3.0047f, 8.4837f}},
    Entry{HeroType::Earthshaker, 142.0146f, {3.0511f, -0.2774f}},
    Entry{HeroType::FireMage, 134.1793f, {-4.4552f, 0.2621f}},
    Entry{HeroType::IceMage, 132.3537f, {1.0340f, 1.2925f}},
    Entry{HeroType::ThunderMage, 110.5455f, {2.5909f, 0.0f}},
};

} // namespace

std::optional<Entry> TryGet(HeroType type)
{
    const auto entry = std::ranges::find(Entries, type, &Entry::Type);
    return entry != Entries.end() ? std::optional(*entry) : std::nullopt;
}

void Apply(ImageWidget& portrait, HeroType type)
{
    const std::optional<Entry> entry = TryGet(type);
    if (!entry)
        throw std::out_of_range("No authored deployment portrait layout.");
    WidgetRect& rect = portrait.GetRect();
    const WidgetRect* viewport = rect.ParentRect();
    if (viewport == nullptr)
        throw std::invalid_argument("Deployment portrait requires a RectTransform viewport parent.");

    portrait.SetOverrideSprite(nullptr);
    portrait.SetSprite(ArtAssets::GetHeroSprite(type));
    portrait.SetEnabled(true);
    portrait.SetPreserveAspect(true);
    portrait.rayCastTarget = false;

    // A viewport 120 wide gives a scale of 1.5, so an entry of size 90.4930 is drawn about 135.74
    // wide. The rect's own scale goes back to 1 because the size already carries the scaling.
    const float scale = viewport->sizeDelta.x / SourceViewportSize;
    rect.SetScale(1.0f);
    rect.Pin(Anchor::Center, entry->Offset * scale, Vec2(entry->ImageSize * scale));
}

} // namespace Keepstone::DeploymentPortraitLayout
