// Fonts. `<page>.typeface` names a font file and the font resources to make from it; they share one page of
// signed-distance glyphs, which holds ASCII and every character written anywhere in the game's code and content.
#pragma once

#include "Pipeline/Job.h"

namespace Keepstone
{
void PlanFonts(const BakeSettings& settings, BakePlan& plan);
} // namespace Keepstone
