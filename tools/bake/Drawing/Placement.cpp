/*
 * Swaps each <place> for a group holding a copy of the named drawing. For each copy, Expand first
 * prefixes its names, then positions it, then expands the placements inside it. One counter runs
 * through the whole host, so two copies of the same drawing get different prefixes.
 */
#include "Drawing/Placement.h"

#include <fmt/core.h>

#include <sstream>

namespace Keepstone
{
namespace
{
constexpr int MaxPlacementDepth = 8;

void PrefixUrls(std::string& text, const std::string& prefix)
{
    constexpr std::string_view Opening = "url(#";
    // Searching on from at + 1 steps past the match just handled, which the insertion leaves in
    // place.
    for (auto at = text.find(Opening); at != text.npos; at = text.find(Opening, at + 1))
        text.insert(at + Opening.size(), prefix);
}

// Adds the prefix after . and # outside braces and copies the declarations unchanged, since a #
// there may start a colour: ".a{fill:#fff}" becomes ".placed0-a{fill:#fff}". PrefixNames handles
// url(#...) references afterwards.
std::string PrefixSelectors(std::string_view styleSheet, const std::string& prefix)
{
    std::string result;
    bool inDeclarations = false;
    for (const char character : styleSheet)
    {
        result += character;
        if (character == '{' || character == '}')
            inDeclarations = character == '{';
        else if (!inDeclarations && (character == '.' || character == '#'))
            result += prefix;
    }
    return result;
}

std::string PrefixWords(const std::string& text, const std::string& prefix)
{
    std::string result;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        result.append(result.empty() ? "" : " ").append(prefix).append(word);
    return result;
}

void PrefixNames(XmlNode& node, const std::string& prefix)
{
    for (auto& [key, value] : node.attributes)
    {
        // A class attribute may list several names, and each needs the prefix to match its renamed
        // selector.
        if (key == "id" || key == "class")
            value = PrefixWords(value, prefix);
        else if (key == "href" && value.starts_with('#'))
            value.insert(1, prefix);
        else
            PrefixUrls(value, prefix);
    }
    if (node.name == "style")
    {
        node.text = PrefixSelectors(node.text, prefix);
        PrefixUrls(node.text, prefix);
    }
    for (XmlNode& child : node.children)
        PrefixNames(child, prefix);
}

void Position(XmlNode& guest, const XmlNode& place)
{
    double x = place.Number("x", 0);
    double y = place.Number("y", 0);
    const std::string anchor = place.Get("anchor", "corner");
    if (anchor == "pivot")
    {
        const auto pivot = guest.Numbers("data-pivot", {0.5, 0.5});
        x -= pivot[0] * guest.Number("width");
        // The pivot's y is measured from the bottom edge, while SVG's y runs down. For a guest of
        // 40 by 20 with pivot 0.5 0, placed at 100 50, x becomes 100 - 20 = 80 and y becomes 50 -
        // 20 = 30, which puts its bottom centre on the point.
        y -= (1 - pivot[1]) * guest.Number("height");
    }
    else if (anchor != "corner")
    {
        place.Fail("anchor must be corner or pivot");
    }
    guest.attributes["x"] = fmt::format("{}", x);
    guest.attributes["y"] = fmt::format("{}", y);
}

void Expand(XmlNode& node, const DrawingSet& drawings, int depth, int& placeCount)
{
    if (node.name != "place")
    {
        for (XmlNode& child : node.children)
            Expand(child, drawings, depth, placeCount);
        return;
    }

    const auto found = drawings.find(node.Require("picture"));
    if (found == drawings.end())
        node.Fail(fmt::format("there is no picture \"{}\"", node.Get("picture")));
    // The host is at depth 0, so eight levels of placement pass and a ninth fails.
    if (depth >= MaxPlacementDepth)
        node.Fail("the placements run in a circle");

    XmlNode guest = found->second;
    // Renaming comes before the nested Expand, so that an inner guest gets its own prefix and not
    // this one as well.
    PrefixNames(guest, fmt::format("placed{}-", placeCount++));
    Position(guest, node);
    Expand(guest, drawings, depth + 1, placeCount);
    node.name = "g";
    node.children = {std::move(guest)};
}
} // namespace

void ExpandPlacements(XmlNode& host, const DrawingSet& drawings)
{
    int placeCount = 0;
    Expand(host, drawings, 0, placeCount);
}
} // namespace Keepstone
