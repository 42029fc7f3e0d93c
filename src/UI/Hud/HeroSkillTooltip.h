// Explains one of the selected hero's two skills. A tap on a skill opens it, a tap on the other switches, and a second
// tap on the same closes it.
#pragma once

#include "Engine/Base/Handle.h"
#include "UI/Kit/SkillTexts.h"
#include "UI/Kit/Watched.h"

namespace Keepstone
{

class GameManager;
class SelectedHeroPanelView;

class HeroSkillTooltip
{
public:
    /// On a panel without the tooltip's widgets it never opens.
    explicit HeroSkillTooltip(SelectedHeroPanelView& panel);

    bool IsOpen() const { return shownSkill.has_value(); }
    void Toggle(GameManager& run, SkillTexts::SkillSlot skill);
    void Close();

    /// For a run whose selected hero has a definition.
    void Refresh(GameManager& run);

private:
    Handle<SelectedHeroPanelView> view;
    std::optional<SkillTexts::SkillSlot> shownSkill;
    Watched<SkillTexts::SkillSlot, int, std::string> shownTexts;
};

} // namespace Keepstone
