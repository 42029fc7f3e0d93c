/*
 * Reads an animation clip from XML and gives the pose of a part at any frame. ComposePose builds a
 * pose in layers; the Clip constructor uses it for the clip's base and then for each key on top of
 * that base. Sample finds the keys around a frame and blends between them with the easing of the
 * earlier one, relying on the strict frame order that the constructor enforces.
 */
#include "Drawing/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace Keepstone
{
namespace
{
constexpr int MaxFrames = 256;

// Each maps progress from 0 to 1 onto the amount of the next pose. With hold the amount stays 0,
// so the pose jumps when the next key is reached.
const std::map<std::string, double (*)(double), std::less<>> Easings = {
    {"smooth", [](double t) { return 0.5 - 0.5 * std::cos(t * std::numbers::pi); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"hold", [](double) { return 0.0; }},
};

PartPose PartOf(const Pose& pose, std::string_view part)
{
    const auto found = pose.find(part);
    return found != pose.end() ? found->second : PartPose();
}

int ReadFrameCount(const XmlNode& clip)
{
    const double frames = clip.Number("frames");
    if (frames < 1 || frames > MaxFrames)
        clip.Fail(fmt::format("a clip has 1 to {} frames", MaxFrames));
    return static_cast<int>(frames);
}
} // namespace

// Named poses are laid over the base from left to right, and the element's own values come last. A
// later pose replaces a part as a whole; the two are not blended.
Pose ComposePose(const XmlNode& element, const PoseLibrary& library, Pose base)
{
    std::istringstream names(element.Get("pose"));
    for (std::string name; names >> name;)
    {
        const auto found = library.find(name);
        if (found == library.end())
            element.Fail(fmt::format("no pose above is called \"{}\"", name));
        for (const auto& [part, partPose] : found->second)
            base[part] = partPose;
    }
    ReadPose(element, base);
    return base;
}

Clip::Clip(const XmlNode& element, const PoseLibrary& library)
    : frameCount(ReadFrameCount(element)), loops(element.Flag("loop", false))
{
    const Pose base = ComposePose(element, library);
    for (const XmlNode& key : element.children)
    {
        const double frame = key.Number("frame");
        if ((!keys.empty() && frame <= keys.back().frame) || (loops && (frame < 0 || frame >= frameCount)))
            key.Fail("keys must be in frame order, and within a loop's frames");
        const auto easing = Easings.find(key.Get("ease", element.Get("ease", "smooth")));
        if (easing == Easings.end())
            key.Fail("ease must be smooth, linear, in, out or hold");
        // Each key starts again from the clip's base, so it inherits nothing from the key before
        // it.
        keys.push_back({frame, easing->second, ComposePose(key, library, base)});
    }

    if (keys.empty())
        keys.push_back({0, Easings.at("hold"), base});
    // Repeats the first key one lap later, so that the last key has something to blend into. It is
    // still the latest key, since the others lie below frameCount.
    if (loops)
        keys.push_back({keys.front().frame + frameCount, keys.front().easing, keys.front().pose});
}

PartPose Clip::Sample(std::string_view part, double frame) const
{
    // With 12 frames and keys at 2 and 8, frame 1 becomes 13, which lies between 8 and the
    // repeated key at 14.
    if (loops)
        frame -= std::floor((frame - keys.front().frame) / frameCount) * frameCount;

    // Finds the first key strictly after the frame, so a frame right on a key starts from that key
    // with amount 0. Outside the keys of a clip that does not loop, the nearest pose holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return PartOf(next->pose, part);
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return PartOf(previous.pose, part);

    const double amount = previous.easing((frame - previous.frame) / (next->frame - previous.frame));
    return Blend(PartOf(previous.pose, part), PartOf(next->pose, part), amount);
}
} // namespace Keepstone
