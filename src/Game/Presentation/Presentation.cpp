/*
 * Holds one owning pointer for each service type and hands out the installed object, or a shared
 * silent one while the pointer is null. The getters look again on each call, so a reference to an
 * installed service must not be kept across the Install or Reset that destroys it.
 */
#include "Game/Presentation/Presentation.h"

#include "Game/Presentation/EnemyEffects.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/HudHost.h"
#include "Game/Presentation/RunEffects.h"
#include "Game/Presentation/UiCues.h"

namespace Keepstone::Presentation
{

namespace
{

template <typename Service>
std::unique_ptr<Service> installed;

template <typename Service>
Service& InstalledOrSilent()
{
    // Built on first use, once for each service type. This needs a base class that can be
    // constructed, so a service cannot have pure virtual functions.
    static Service silent;
    return installed<Service> ? *installed<Service> : silent;
}

template <typename... Services>
void Uninstall()
{
    (installed<Services>.reset(), ...);
}

} // namespace

HeroEffects& Heroes()
{
    return InstalledOrSilent<HeroEffects>();
}

EnemyEffects& Enemies()
{
    return InstalledOrSilent<EnemyEffects>();
}

RunEffects& Run()
{
    return InstalledOrSilent<RunEffects>();
}

UiCues& Cues()
{
    return InstalledOrSilent<UiCues>();
}

HudHost& Hud()
{
    return InstalledOrSilent<HudHost>();
}

void Install(std::unique_ptr<HeroEffects> service)
{
    installed<HeroEffects> = std::move(service);
}

void Install(std::unique_ptr<EnemyEffects> service)
{
    installed<EnemyEffects> = std::move(service);
}

void Install(std::unique_ptr<RunEffects> service)
{
    installed<RunEffects> = std::move(service);
}

void Install(std::unique_ptr<UiCues> service)
{
    installed<UiCues> = std::move(service);
}

void Install(std::unique_ptr<HudHost> service)
{
    installed<HudHost> = std::move(service);
}

void Reset()
{
    // Destroys the services from left to right, the HUD host last.
    Uninstall<HeroEffects, EnemyEffects, RunEffects, UiCues, HudHost>();
}

} // namespace Keepstone::Presentation
