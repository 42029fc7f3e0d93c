/*
 * Gives access to the theme's sprites by kind and describes its fields by name. The icon arrays
 * are indexed by the numeric value of their enumeration, both when DescribeIcons names the slots
 * and when the getters read them through ByKind, so the two agree. Skill lookups first pass
 * through the art kind, which lets two skills share another's picture.
 */
#include "Art/VelmoorSentrelUiTheme.h"

#include "Engine/Base/Log.h"
#include "Engine/Text/Font.h"

namespace Keepstone
{
namespace
{

// Must follow the order of VelmoorSentrelCoreIcon: Shop has the value 2 and so takes the third
// name. The names also form the field names, so changing one changes the key under which its icon
// is authored.
constexpr std::array<std::string_view, VelmoorSentrelUiTheme::CoreIconCount> CoreIconNames{
    "Coin", "Boss", "Shop", "Settings", "Attack", "AttackSpeed", "Range", "Lock", "RivetRound"};

// The cast makes a negative kind a huge index, so one comparison covers both ends. With nine
// values, 8 reads the last, while 9 and -1 give an empty value.
template <typename Value, size_t Count, typename Kind>
Value ByKind(const std::array<Value, Count>& values, Kind kind)
{
    const auto index = static_cast<size_t>(kind);
    return index < Count ? values[index] : Value{};
}

// Kind cannot be deduced from the sprites, so the caller names it, and it selects the ToString
// that gives the rest of each field name.
template <typename Kind>
void DescribeIcons(Fields& fields, const std::string& prefix, std::span<Asset<Sprite>> icons)
{
    for (size_t index = 0; index < icons.size(); ++index)
        fields(prefix + std::string(ToString(static_cast<Kind>(index))), icons[index]);
}

} // namespace

std::string_view ToString(VelmoorSentrelCoreIcon icon)
{
    return ByKind(CoreIconNames, icon);
}

Asset<VelmoorSentrelUiTheme> VelmoorSentrelUiTheme::LoadShipped()
{
    return LoadAsset<VelmoorSentrelUiTheme>(ResourcePath);
}

const VelmoorSentrelUiTheme& VelmoorSentrelUiTheme::OrEmpty(const Asset<VelmoorSentrelUiTheme>& theme)
{
    // Static, so that the reference outlives the call. Otherwise the reference is good only as
    // long as the theme's asset.
    static const VelmoorSentrelUiTheme Empty;
    return theme ? *theme : Empty;
}

HeroPassiveKind VelmoorSentrelUiTheme::GetPassiveSkillArtKind(HeroPassiveKind kind)
{
    return kind == HeroPassiveKind::LightChase ? HeroPassiveKind::SwordWave : kind;
}

HeroActiveKind VelmoorSentrelUiTheme::GetActiveSkillArtKind(HeroActiveKind kind)
{
    return kind == HeroActiveKind::FlowingSlash ? HeroActiveKind::SwordSoulAwakening : kind;
}

Asset<Sprite> VelmoorSentrelUiTheme::GetCoreIcon(VelmoorSentrelCoreIcon icon) const
{
    return ByKind(Icon, icon);
}

Asset<Sprite> VelmoorSentrelUiTheme::GetPassiveSkillIcon(HeroPassiveKind kind) const
{
    // A kind outside the enumeration passes the art mapping unchanged and is then caught by
    // ByKind.
    return ByKind(SkillPassive, GetPassiveSkillArtKind(kind));
}

Asset<Sprite> VelmoorSentrelUiTheme::GetActiveSkillIcon(HeroActiveKind kind) const
{
    return ByKind(SkillActive, GetActiveSkillArtKind(kind));
}

void VelmoorSentrelUiTheme::Describe(Fields& fields)
{
    fields("PanelTopStatus", PanelTopStatus);
    fields("PanelHeroSidebar", PanelHeroSidebar);
    fields("PanelShop", PanelShop);
    fields("PanelEquipment", PanelEquipment);
    fields("PanelResult", PanelResult);
    fields("ButtonNormal", ButtonNormal);
    fields("ButtonHover", ButtonHover);
    fields("ButtonPressed", ButtonPressed);
    fields("ButtonDisabled", ButtonDisabled);
    fields("CardHero", CardHero);
    fields("CardProduct", CardProduct);
    fields("SlotEquipment", SlotEquipment);
    fields("TagPrice", TagPrice);
    fields("BadgeLevel", BadgeLevel);
    DescribeIcons<VelmoorSentrelCoreIcon>(fields, "Icon", Icon);
    DescribeIcons<HeroPassiveKind>(fields, "SkillPassive", SkillPassive);
    DescribeIcons<HeroActiveKind>(fields, "SkillActive", SkillActive);
    fields("MinimapCompass", MinimapCompass);
    fields("MinimapFrame", MinimapFrame);
    fields("MinimapViewport", MinimapViewport);
    fields("ChineseFont", ChineseFont);
    // The default font has the same characters, but is not what the theme asks for, so a font that it names but that
    // cannot be loaded is told.
    if (const JsonValue* source = fields.Source(); source != nullptr && !ChineseFont)
    {
        // This needs the font field to have been described already. Only a text value counts as
        // naming a font, so an absent member stays silent.
        if (const auto named = source->Member("ChineseFont"); named && named->IsText())
            Log::Warning("[Velmoor Sentrel Theme] The font \"{}\" is missing; texts fall back to the default font.",
                         named->AsText());
    }
}

} // namespace Keepstone
