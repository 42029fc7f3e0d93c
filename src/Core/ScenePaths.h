// The two scenes that a player moves between.
#pragma once

#include <string_view>

namespace Keepstone
{

constexpr std::string_view MainMenuScene = "Assets/Scenes/MainMenu";
constexpr std::string_view BattleScene = "Assets/Scenes/VelmoorSquareADemo";

} // namespace Keepstone
