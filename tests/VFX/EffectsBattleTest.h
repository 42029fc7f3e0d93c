// An open field on which effects are shown.
#pragma once

#include "Game/Presentation/EquipmentPresenter.h"
#include "Support/BattleTest.h"
#include "driver/ShownClips.h"

#include <gmock/gmock.h>

namespace Keepstone
{

class EffectsBattleTest : public BattleTest
{
public:
    GameManager& Start() { return StartOpenField({.effects = true, .audio = false, .interface = false}); }

    /// A hero so far from the field that it never attacks by itself. The cues of its items have played out.
    static HeroUnit& Bystander(const std::vector<std::string_view>& items = {}, HeroType type = HeroType::Vera)
    {
        HeroUnit& hero = DeployHero(type, {-100.0f - 2.0f * static_cast<float>(Battle().Heroes().size()), 0.0f});
        for (const std::string_view id : items)
            Wear(hero, id);
        Battle().EquipmentVfx().TickCues(1.0f);
        return hero;
    }
};

} // namespace Keepstone
