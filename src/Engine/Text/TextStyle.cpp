/*
 * Gives the members of a text style to a Fields object by name, which ties each member to that
 * name in whatever record Fields works on.
 */
#include "Engine/Text/TextStyle.h"

#include "Engine/Resources/Fields.h"

namespace Keepstone
{

void FontSizeRange::Describe(Fields& fields)
{
    fields("minimum", minimum);
    fields("maximum", maximum);
}

void TextStyle::Describe(Fields& fields)
{
    fields("fontSize", fontSize);
    fields("autoSize", autoSize);
    fields("lineSpacing", lineSpacing);
    fields("alignment", alignment);
    fields("overflow", overflow);
    fields("wordWrap", wordWrap);
    fields("richText", richText);
}

} // namespace Keepstone
