// The authored look of the interface: its sprites and its font. Any slot may be empty.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Render/Sprite.h"

namespace Keepstone
{

class Font;

enum class VelmoorSentrelCoreIcon
{
    Coin,
    Boss,
    Shop,
    Settings,
    Attack,
    AttackSpeed,
    Range,
    Lock,
    RivetRound,
};

/// The member's name. Empty for a value outside the enumeration.
std::string_view ToString(VelmoorSentrelCoreIcon icon);

struct VelmoorSentrelUiTheme
{
    static constexpr std::string_view ResourcePath = "UI/VelmoorSentrelUiTheme";
    static constexpr size_t CoreIconCount = 9;
    static constexpr size_t SkillIconCount = 9;

    // Nine-slice panels. Each is a sprite of its own, since the sprite decides where a panel gets rivets.
    Asset<Sprite> PanelTopStatus;
    Asset<Sprite> PanelHeroSidebar;
    Asset<Sprite> PanelShop;
    Asset<Sprite> PanelEquipment;
    Asset<Sprite> PanelResult;

    Asset<Sprite> ButtonNormal;
    Asset<Sprite> ButtonHover;
    Asset<Sprite> ButtonPressed;
    Asset<Sprite> ButtonDisabled;

    Asset<Sprite> CardHero;
    Asset<Sprite> CardProduct;
    Asset<Sprite> SlotEquipment;
    Asset<Sprite> TagPrice;
    Asset<Sprite> BadgeLevel;

    // By kind. Each is authored under its prefix and the kind's name: "IconCoin", "SkillActiveFrostNova".
    std::array<Asset<Sprite>, CoreIconCount> Icon;
    std::array<Asset<Sprite>, SkillIconCount> SkillPassive;
    std::array<Asset<Sprite>, SkillIconCount> SkillActive;

    Asset<Sprite> MinimapCompass;
    Asset<Sprite> MinimapFrame;
    Asset<Sprite> MinimapViewport;

    Asset<Font> ChineseFont;

    /// None when the resource is missing.
    static Asset<VelmoorSentrelUiTheme> LoadShipped();

    /// The theme, or for none a theme whose slots are all empty.
    static const VelmoorSentrelUiTheme& OrEmpty(const Asset<VelmoorSentrelUiTheme>& theme);

    /// The kind whose art a skill shows: its own, but for the two skills that borrow another's.
    static HeroPassiveKind GetPassiveSkillArtKind(HeroPassiveKind kind);
    static HeroActiveKind GetActiveSkillArtKind(HeroActiveKind kind);

    /// None for a value outside the enumeration.
    Asset<Sprite> GetCoreIcon(VelmoorSentrelCoreIcon icon) const;
    Asset<Sprite> GetPassiveSkillIcon(HeroPassiveKind kind) const;
    Asset<Sprite> GetActiveSkillIcon(HeroActiveKind kind) const;

    void Describe(Fields& fields);
};

} // namespace Keepstone
