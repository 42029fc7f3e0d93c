/*
 * Parses the text form of a pose and blends two poses of a part. ReadPose splits the text into
 * statements, part names and commands, and ApplyCommand writes each command into the part's entry.
 * Values that no command mentions stay as they were, which lets one pose be read over another.
 */
#include "Drawing/Pose.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Keepstone
{
namespace
{
constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trim(std::string_view text)
{
    // For blank text the search gives npos, so the whole view is removed; the line below then
    // computes npos + 1 = 0 and returns an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// The trimmed pieces that are not empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    while (!text.empty())
    {
        const auto end = std::min(text.find_first_of(separators), text.size());
        if (const auto piece = Trim(text.substr(0, end)); !piece.empty())
            pieces.push_back(piece);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

bool ApplyCommand(std::string_view command, PartPose& part)
{
    const std::string_view verb = command.substr(0, command.find_first_of(Blanks));
    // A verb without arguments leaves an empty text, which parses as zero numbers; that is what
    // show and hide require.
    const auto numbers = ParseNumbers(command.substr(verb.size()));
    if (!numbers)
        return false;

    const std::size_t count = numbers->size();
    if (verb == "rotate" && count == 1)
        part.rotation = numbers->front();
    else if (verb == "skew" && count == 1)
        part.skew = numbers->front();
    else if (verb == "opacity" && count == 1)
        part.opacity = numbers->front();
    else if (verb == "move" && count == 2)
        std::tie(part.moveX, part.moveY) = std::pair(numbers->front(), numbers->back());
    else if (verb == "scale" && (count == 1 || count == 2))
        std::tie(part.scaleX, part.scaleY) = std::pair(numbers->front(), numbers->back());
    else if ((verb == "show" || verb == "hide") && count == 0)
        part.visible = verb == "show";
    else
        return false;
    return true;
}
} // namespace

void ReadPose(const XmlNode& element, Pose& pose)
{
    for (const std::string_view statement : Split(element.text, ";\n"))
    {
        const auto colon = statement.find(':');
        if (colon == statement.npos)
            element.Fail(fmt::format("expected \"part: commands\", not \"{}\"", statement));

        // Several parts may stand before the colon: "arm leg: rotate 30" turns both. Looking a
        // part up in the pose creates it as drawn if it is new.
        for (const std::string_view part : Split(statement.substr(0, colon), Blanks))
        {
            for (const std::string_view command : Split(statement.substr(colon + 1), ","))
            {
                if (!ApplyCommand(command, pose[std::string(part)]))
                    element.Fail(fmt::format("\"{}\" is not a pose command", command));
            }
        }
    }
}

PartPose Blend(const PartPose& from, const PartPose& to, double amount)
{
    PartPose blend = from;
    // A numeric field added to PartPose must be listed here too, or the blend keeps the value of
    // `from`. An amount outside 0 to 1 extrapolates, and std::lerp gives the exact end values at 0
    // and 1.
    for (const auto field : {&PartPose::rotation, &PartPose::skew, &PartPose::moveX, &PartPose::moveY,
                             &PartPose::scaleX, &PartPose::scaleY, &PartPose::opacity})
        blend.*field = std::lerp(from.*field, to.*field, amount);
    return blend;
}
} // namespace Keepstone
