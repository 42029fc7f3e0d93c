// The tags that a text may carry: <color=#RRGGBB> ... </color>, <pos=88> (units from the left edge) and <pos=75%>
// (a share of the box's width). Anything else between angle brackets is ordinary text.
#pragma once

#include "Engine/Base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Keepstone
{

/// The place on its line at which a character must start.
struct LinePosition
{
    float amount = 0.0f;
    bool isPercentage = false;
};

struct StyledCharacter
{
    char32_t code = 0;
    std::optional<Color> color; ///< None: the colour of the text as a whole.
    std::optional<LinePosition> position;
};

/// Replaces `characters` with those of the UTF-8 text. Without `readTags`, tags are shown as they are written.
void ParseText(std::string_view text, bool readTags, std::vector<StyledCharacter>& characters);

} // namespace Keepstone
