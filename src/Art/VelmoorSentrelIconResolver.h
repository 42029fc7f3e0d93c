// The one lookup of core, skill and equipment icons. A missing icon is none, and is logged as an error once.
#pragma once

#include "Art/VelmoorSentrelUiTheme.h"
#include "Core/Data/EquipmentDefinition.h"
#include "Core/Data/HeroDefinition.h"

namespace Keepstone::VelmoorSentrelIconResolver
{

Asset<Sprite> ResolveCoreIcon(const Asset<VelmoorSentrelUiTheme>& theme, VelmoorSentrelCoreIcon icon);

/// No definition gives no icon, and no report.
Asset<Sprite> ResolvePassiveSkillIcon(const Asset<VelmoorSentrelUiTheme>& theme, const HeroDefinitionPtr& definition);
Asset<Sprite> ResolveActiveSkillIcon(const Asset<VelmoorSentrelUiTheme>& theme, const HeroDefinitionPtr& definition);
Asset<Sprite> ResolveEquipmentIcon(const EquipmentDefinitionPtr& definition);

/// Allocates nothing for an icon that was found before.
Asset<Sprite> ResolveEquipmentIcon(std::string_view equipmentId);

/// Forgets the icons and the reports. A start-up hook.
void ClearCache();

} // namespace Keepstone::VelmoorSentrelIconResolver
