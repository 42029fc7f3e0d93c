/*
 * Replaces <shape> and <brush> elements in a drawing with groups and paths, in place. Expand walks
 * the tree from the leaves up, so the contents of a shape are already plain SVG when ExpandShape
 * moves them into its clipped group. A counter shared by the whole walk gives each shape its own
 * clip id.
 */
#include "Drawing/Inking.h"

#include "Drawing/Brush.h"

#include <fmt/core.h>

#include <algorithm>

namespace Keepstone
{
namespace
{
constexpr double DefaultBrushWidth = 3;
const std::vector<double> DefaultShadeOffset = {-5, -6};
const std::vector<double> DefaultLightOffset = {3, 4};

XmlNode Path(const std::string& data, const std::string& fill)
{
    return {"path", {{"d", data}, {"fill", fill}, {"stroke", "none"}}};
}

/// The crescent of a shape that its own copy, moved by `offset`, leaves uncovered. It spills over the shape's edge,
/// and relies on being clipped.
XmlNode Crescent(const std::string& data, const std::string& colour, const std::vector<double>& offset)
{
    // The even-odd rule cuts the copy out of a sheet that is larger than any drawing.
    XmlNode crescent = Path(data + "M-4000-4000H4000V4000H-4000Z", colour);
    // Points inside both the sheet and the shape count twice and become the hole. The transform
    // moves sheet and hole together: an offset of -5 -6 shifts the hole up and left, which leaves
    // colour along the lower right edge.
    crescent.attributes["fill-rule"] = "evenodd";
    crescent.attributes["transform"] = fmt::format("translate({} {})", offset[0], offset[1]);
    return crescent;
}

// The element turns into a group that keeps its other attributes, so its fill and stroke are
// inherited by the new paths. Their order is the painting order: the flat fill, then light, shade
// and children clipped to the form, and the outline last, so that nothing inside covers it.
void ExpandShape(XmlNode& shape, int serial)
{
    const std::string data = shape.Require("d");
    const std::string clipId = fmt::format("shape-{}", serial);

    XmlNode inside{"g", {{"clip-path", fmt::format("url(#{})", clipId)}, {"stroke", "none"}}};
    if (const auto light = shape.Take("light"))
        inside.children.push_back(Crescent(data, *light, shape.Numbers("light-offset", DefaultLightOffset)));
    if (const auto shade = shape.Take("shade"))
        inside.children.push_back(Crescent(data, *shade, shape.Numbers("shade-offset", DefaultShadeOffset)));
    // The children must be moved out before shape.children is replaced below.
    std::ranges::move(shape.children, std::back_inserter(inside.children));

    shape.name = "g";
    shape.Take("d");
    shape.children = {XmlNode{"path", {{"d", data}, {"stroke", "none"}}}};
    if (!inside.children.empty())
    {
        shape.children.push_back({"clipPath", {{"id", clipId}}, {XmlNode{"path", {{"d", data}}}}});
        shape.children.push_back(std::move(inside));
    }
    shape.children.push_back({"path", {{"d", data}, {"fill", "none"}}});
}

void ExpandBrush(XmlNode& brush)
{
    auto widths = brush.Has("width") ? ParseNumbers(*brush.Take("width")) : std::vector{DefaultBrushWidth};
    if (!widths || widths->empty())
        brush.Fail("width must be one or more numbers");
    // A single width is the middle of a stroke that tapers to nothing at both ends: 3 becomes 0 3
    // 0.
    if (widths->size() == 1)
        widths = {0, widths->front(), 0};

    const auto outline = OutlineBrushStroke(brush.Require("d"), *widths);
    if (!outline)
        brush.Fail("a brush's path must be made of M, L, H, V, Q, C, S and Z commands");
    brush.name = "path";
    brush.attributes["d"] = *outline;
    // try_emplace keeps a fill or stroke that the element already has.
    brush.attributes.try_emplace("fill", "currentColor");
    brush.attributes.try_emplace("stroke", "none");
}

void Expand(XmlNode& node, int& shapeCount)
{
    for (XmlNode& child : node.children)
        Expand(child, shapeCount);
    if (node.name == "shape")
        ExpandShape(node, shapeCount++);
    else if (node.name == "brush")
        ExpandBrush(node);
}
} // namespace

void ExpandInking(XmlNode& drawing)
{
    int shapeCount = 0;
    Expand(drawing, shapeCount);
}
} // namespace Keepstone
