/*
 * Turns a core icon, a hero's skill or an equipment id into a sprite. Core and skill icons are
 * read from the theme given, while equipment icons are loaded by id and remembered weakly. These
 * lookups end in ReportIfMissing, which shares one set of reported names among the groups, except
 * where a cached equipment icon is returned directly or there is no definition.
 */
#include "Art/VelmoorSentrelIconResolver.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Base/Log.h"

#include <set>

namespace Keepstone::VelmoorSentrelIconResolver
{
namespace
{

/// Weak, because the icons belong to the resources.
std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> equipmentIcons;
std::set<std::string> reportedMissingIcons;

// The key, such as "equipment/" and the id, is built only on a miss. The insertion tells whether
// it is new, and only then is it logged.
Asset<Sprite> ReportIfMissing(Asset<Sprite> icon, std::string_view group, std::string_view name)
{
    if (icon)
        return icon;
    if (const auto [key, isNew] = reportedMissingIcons.insert(fmt::format("{}/{}", group, name)); isNew)
        Log::Error("[Velmoor Sentrel Icons] Missing authored icon mapping: {}", *key);
    return nullptr;
}

} // namespace

Asset<Sprite> ResolveCoreIcon(const Asset<VelmoorSentrelUiTheme>& theme, VelmoorSentrelCoreIcon icon)
{
    return ReportIfMissing(VelmoorSentrelUiTheme::OrEmpty(theme).GetCoreIcon(icon), "core", ToString(icon));
}

Asset<Sprite> ResolvePassiveSkillIcon(const Asset<VelmoorSentrelUiTheme>& theme, const HeroDefinitionPtr& definition)
{
    if (!definition)
        return nullptr;
    const HeroPassiveKind kind = definition->passiveKind;
    // The report names the hero's own kind, even where the theme looked in the slot of another
    // kind whose art it borrows.
    return ReportIfMissing(VelmoorSentrelUiTheme::OrEmpty(theme).GetPassiveSkillIcon(kind), "skill/passive",
                           ToString(kind));
}

Asset<Sprite> ResolveActiveSkillIcon(const Asset<VelmoorSentrelUiTheme>& theme, const HeroDefinitionPtr& definition)
{
    if (!definition)
        return nullptr;
    const HeroActiveKind kind = definition->activeKind;
    return ReportIfMissing(VelmoorSentrelUiTheme::OrEmpty(theme).GetActiveSkillIcon(kind), "skill/active",
                           ToString(kind));
}

Asset<Sprite> ResolveEquipmentIcon(const EquipmentDefinitionPtr& definition)
{
    return definition ? ResolveEquipmentIcon(definition->equipmentId) : nullptr;
}

Asset<Sprite> ResolveEquipmentIcon(std::string_view equipmentId)
{
    if (equipmentId.empty())
        return ReportIfMissing(nullptr, "equipment", "<empty-id>");

    if (const auto cached = equipmentIcons.find(equipmentId); cached != equipmentIcons.end())
    {
        if (Asset<Sprite> icon = cached->second.lock())
            return icon;
        // The sprite has expired. The dead entry must go, because the emplace below would leave an
        // existing key unchanged.
        equipmentIcons.erase(cached);
    }

    Asset<Sprite> icon =
        LoadAsset<Sprite>(fmt::format("{}{}", ArtifactEquipmentRules::IconResourceFolder, equipmentId));
    // Only found icons are remembered, so a missing one is asked for again at every call, though
    // reported once.
    if (icon)
        equipmentIcons.emplace(equipmentId, icon);
    return ReportIfMissing(std::move(icon), "equipment", equipmentId);
}

void ClearCache()
{
    equipmentIcons.clear();
    // Cleared as well, so that an icon still missing is logged again.
    reportedMissingIcons.clear();
}

} // namespace Keepstone::VelmoorSentrelIconResolver
