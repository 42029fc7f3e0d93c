// The ring on the battlefield that shows a hero's attack range.
#pragma once

#include "Engine/Scene/Component.h"

namespace Keepstone
{

class HeroUnit;
class LineRenderer;

class GameHudRangeIndicator final : public Component
{
public:
    static constexpr size_t Segments = 64;

    /// Puts the ring around the hero as it is now, or hides it for none.
    void SetHero(const HeroUnit* hero);

private:
    void OnCreate() override;

    Handle<LineRenderer> line;
};

} // namespace Keepstone
