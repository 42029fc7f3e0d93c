/// The only way from the rules of a run to what shows and sounds them.
/// The application installs each service once, before the first scene; a service that was not installed is silent.
/// A run gives the same result either way.
#pragma once

#include <memory>

namespace Keepstone
{

class EnemyEffects;
class HeroEffects;
class HudHost;
class RunEffects;
class UiCues;

namespace Presentation
{

HeroEffects& Heroes();
EnemyEffects& Enemies();
RunEffects& Run();
UiCues& Cues();
HudHost& Hud();

/// Each replaces one service. Null brings back its silent form.
void Install(std::unique_ptr<HeroEffects> service);
void Install(std::unique_ptr<EnemyEffects> service);
void Install(std::unique_ptr<RunEffects> service);
void Install(std::unique_ptr<UiCues> service);
void Install(std::unique_ptr<HudHost> service);

/// Makes every service silent again.
void Reset();

} // namespace Presentation
} // namespace Keepstone
