// The right-hand side of an expanded recruit card: what the hero does, its base stats and its two skills, in a column
// that scrolls when they do not fit.
#pragma once

#include "Core/Data/HeroTypes.h"

namespace Keepstone
{

class RecruitKit;
class WidgetRect;

/// Throws ContentError when the art leaves too little room above the recruit button.
void BuildRecruitDetails(const RecruitKit& kit, WidgetRect& card, HeroType type);

} // namespace Keepstone
