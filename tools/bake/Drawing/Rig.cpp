/*
 * Renders the clips of a rig into separate drawings. PoseRig takes the <pose> and <clip> elements
 * out of the root, collects the parts from what remains, then works through the animation in
 * document order. A pose goes into the library and a clip yields its frames at once, so a pose
 * must stand before the elements that use it. For each frame AppendFrames copies the figure, and
 * ApplyFrame rewrites the copy.
 */
#include "Drawing/Rig.h"

#include "Drawing/Clip.h"

#include <fmt/core.h>

#include <algorithm>

namespace Keepstone
{
namespace
{
/// Any other attribute of a clip is meant for the root of its frames.
constexpr std::string_view ClipAttributes[] = {"name", "path", "frames", "first", "loop", "pose", "ease"};

struct Part
{
    std::vector<double> joint = {0, 0};
    double lag = 0; ///< Frames by which the part trails the clip.
};
using Parts = std::map<std::string, Part, std::less<>>;

/// Several elements may be one part, to lie at different depths; any one of them gives the joint and the lag.
void CollectParts(const XmlNode& node, Parts& parts)
{
    if (node.Has("data-part"))
    {
        Part& part = parts[node.Get("data-part")];
        // The current values serve as fallbacks, so an element without these attributes keeps what
        // an earlier one gave, and a later element that has them wins.
        part = {node.Numbers("data-joint", part.joint), node.Number("data-lag", part.lag)};
    }
    for (const XmlNode& child : node.children)
        CollectParts(child, parts);
}

/// Poses that come from an include may name parts that this rig lacks. In the rig's own file that is a slip.
void CheckPartNames(const XmlNode& element, const Parts& parts, std::string_view rigFile)
{
    // This pose is scratch: it is read only to learn which names the text uses. The names are
    // checked on the keys of a clip as well, through the recursion below.
    Pose pose;
    ReadPose(element, pose);
    for (const auto& [name, partPose] : pose)
    {
        if (!parts.contains(name) && element.origin.starts_with(rigFile))
            element.Fail(fmt::format("no part is called \"{}\"", name));
    }
    for (const XmlNode& key : element.children)
        CheckPartNames(key, parts, rigFile);
}

// SVG applies the list from right to left: the joint goes to the origin, the part is scaled,
// skewed and rotated there, and then it returns to the joint plus the move. With joint 10 20 and
// move 0 -4, the last translate is -10 -20 and the first is 10 16.
std::string TransformOf(const PartPose& pose, const Part& part)
{
    const double x = part.joint[0];
    const double y = part.joint[1];
    return fmt::format("translate({:.3f} {:.3f}) rotate({:.3f}) skewX({:.3f}) scale({:.4f} {:.4f}) translate({} {})",
                       x + pose.moveX, y + pose.moveY, pose.rotation, pose.skew, pose.scaleX, pose.scaleY, -x, -y);
}

void ApplyFrame(XmlNode& node, const Parts& parts, const Clip& clip, int frame)
{
    for (XmlNode& child : node.children)
        ApplyFrame(child, parts, clip, frame);
    if (!node.Has("data-part"))
        return;

    const std::string name = node.Get("data-part");
    const Part& part = parts.at(name);
    // A part with lag 2 shows at frame 5 what the clip holds at frame 3. Early frames can thus ask
    // for negative times, which Sample accepts.
    const PartPose pose = clip.Sample(name, frame - part.lag);
    if (!pose.visible.value_or(!node.Flag("data-hidden", false)))
    {
        // An empty group replaces the hidden part and everything inside it.
        node = XmlNode{"g"};
        return;
    }
    // The drawn transform stays in front, so the pose acts in the part's own coordinates, where
    // its joint is given.
    node.attributes["transform"] = node.Get("transform") + " " + TransformOf(pose, part);
    if (pose.opacity != 1)
        node.attributes["opacity"] = fmt::format("{:.3f}", pose.opacity * node.Number("opacity", 1));
}

void AppendFrames(const XmlNode& figure, const Parts& parts, const XmlNode& element, const Clip& clip,
                  const std::string& rigPath, std::vector<NamedDrawing>& frames)
{
    const std::string prefix =
        element.Has("path") ? element.Get("path") : fmt::format("{}/{}_", rigPath, element.Require("name"));
    // A clip of one frame with its own path uses that path unchanged as its name; otherwise a
    // number follows, counted from `first`, so with first = 4 frame 0 is numbered 4.
    const bool numbered = clip.FrameCount() > 1 || !element.Has("path");
    const double first = element.Number("first", 0);

    for (int frame = 0; frame < clip.FrameCount(); ++frame)
    {
        XmlNode svg = figure;
        for (const auto& [key, value] : element.attributes)
        {
            // What is left over overrides the attributes of the figure's root in these frames.
            if (std::ranges::count(ClipAttributes, key) == 0)
                svg.attributes[key] = value;
        }
        ApplyFrame(svg, parts, clip, frame);
        frames.push_back({numbered ? fmt::format("{}{}", prefix, first + frame) : prefix, std::move(svg)});
    }
}
} // namespace

std::vector<NamedDrawing> PoseRig(XmlNode rig, const std::string& rigPath)
{
    const auto isAnimation = [](const XmlNode& node) { return node.name == "pose" || node.name == "clip"; };
    std::vector<XmlNode> animation;
    std::ranges::copy_if(rig.children, std::back_inserter(animation), isAnimation);
    std::erase_if(rig.children, isAnimation);

    Parts parts;
    CollectParts(rig, parts);

    PoseLibrary library;
    std::vector<NamedDrawing> frames;
    for (const XmlNode& element : animation)
    {
        // An origin reads "file:line", so cutting at the last colon leaves the file name.
        CheckPartNames(element, parts, rig.origin.substr(0, rig.origin.rfind(':')));
        if (element.name == "pose")
            library[element.Require("name")] = ComposePose(element, library);
        else
            AppendFrames(rig, parts, element, Clip(element, library), rigPath, frames);
    }
    if (frames.empty())
        rig.Fail("a rig needs a <clip>");
    return frames;
}
} // namespace Keepstone
