/*
 * Turns a path and a list of widths into the outline of a brush stroke, as new path data.
 * OutlineBrushStroke cuts the text into commands, and Pen follows them and flattens each subpath
 * into a polyline. AppendOutline then walks each polyline, sets a point to either side at half the
 * local width, and joins the two sides with round caps.
 */
#include "Drawing/Brush.h"

#include "Drawing/XmlNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <complex>

namespace Keepstone
{
namespace
{
constexpr int StepsPerSegment = 16;
constexpr double MinStep = 1e-6;

using Point = std::complex<double>;
using Polyline = std::vector<Point>;

/// Follows path commands and keeps the points that the pen passes.
class Pen
{
public:
    bool Follow(char command, std::span<const double> numbers)
    {
        const char kind = static_cast<char>(std::toupper(command));
        if (kind == 'Z' && !lines.empty())
        {
            // Closes the subpath with a straight line to its first point. Later commands go on
            // from there in the same polyline.
            CurveThrough({position, lines.back().front()});
            return numbers.empty();
        }

        if ((kind == 'H' || kind == 'V') && numbers.size() == 1)
        {
            // Rewrites H and V as a line with both coordinates. From (2, 3), H 5 becomes L 5 3,
            // where the pen's own y fills the gap, and h 5 becomes l 5 0.
            const Point rest = command == kind ? position : Point();
            return Follow(command == kind ? 'L' : 'l',
                          kind == 'H' ? std::array{numbers[0], rest.imag()} : std::array{rest.real(), numbers[0]});
        }

        const std::size_t stride = kind == 'C'                  ? 6
                                   : kind == 'Q' || kind == 'S' ? 4
                                   : kind == 'M' || kind == 'L' ? 2
                                                                : 0;
        // Refuses commands without a stride, such as T and A, incomplete groups of numbers, and a
        // path that does not start with a move. The last also ensures that CurveThrough has a line
        // to add to.
        if (stride == 0 || numbers.empty() || numbers.size() % stride != 0 || (lines.empty() && kind != 'M'))
            return false;

        for (std::size_t start = 0; start < numbers.size(); start += stride)
        {
            Polyline controls = {position};
            // S leaves out its first control point, which is the last one mirrored in the pen's
            // position.
            if (kind == 'S')
                controls.push_back(2.0 * position - lastControl);
            // Relative points all count from where this segment began, since the position moves
            // only once the segment is drawn.
            for (std::size_t i = start; i < start + stride; i += 2)
                controls.push_back(Point(numbers[i], numbers[i + 1]) + (command == kind ? Point() : position));

            // Only the first pair of a move starts a subpath; further pairs are drawn as lines.
            if (kind == 'M' && start == 0)
                lines.push_back({position = lastControl = controls.back()});
            else
                CurveThrough(controls);
        }
        return true;
    }

    const std::vector<Polyline>& Lines() const { return lines; }

private:
    /// A Bezier curve of any degree.
    void CurveThrough(const Polyline& controls)
    {
        // Straight lines are divided too, so that the width can change along them. Step 0 is
        // skipped, as the line already ends there.
        for (int step = 1; step <= StepsPerSegment; ++step)
        {
            Polyline points = controls;
            // Each pass replaces neighbours by a point between them until one is left. Halfway
            // through controls 0, 8 and 16, the first pass gives 4 and 12, and the second gives 8.
            for (; points.size() > 1; points.pop_back())
            {
                for (std::size_t i = 0; i + 1 < points.size(); ++i)
                    points[i] += (points[i + 1] - points[i]) * (static_cast<double>(step) / StepsPerSegment);
            }
            // Dropping repeated points means that a line of two or more points has a length above
            // zero, by which AppendOutline divides.
            if (std::abs(points.front() - lines.back().back()) > MinStep)
                lines.back().push_back(points.front());
        }
        position = controls.back();
        // Only a cubic leaves a control point to mirror. After anything else the mirrored point is
        // the position itself.
        lastControl = controls.size() == 4 ? controls[2] : position;
    }

    std::vector<Polyline> lines;
    Point position;
    Point lastControl;
};

/// Eases out of the narrower of two widths, so that a tip is blunt like a brush's and not a wedge.
double WidthAt(std::span<const double> widths, double fraction)
{
    // Between widths 2 and 10, halfway gives 8 in either direction: 0.75 of the way up from 2, or
    // 0.25 of the way down from 10. At fraction 1 the index is held back to the last pair, with t
    // at 1.
    const double scaled = fraction * static_cast<double>(widths.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), widths.size() - 2);
    const double t = scaled - static_cast<double>(index);
    return std::lerp(widths[index], widths[index + 1], widths[index] < widths[index + 1] ? t * (2 - t) : t * t);
}

void AppendOutline(const Polyline& line, std::span<const double> widths, std::string& out)
{
    std::vector<double> distances = {0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + std::abs(line[i] - line[i - 1]));

    Polyline left;
    Polyline right;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        // Runs from the point before to the point after, or from the point itself at an end, which
        // smooths the sides at corners.
        const Point direction = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
        const double radius = WidthAt(widths, distances[i] / distances.back()) / 2;
        // Multiplying by an imaginary number turns the direction a quarter. The lower limit
        // prevents a division by zero where the line doubles back on itself.
        const Point side = Point(0, radius) * direction / std::max(std::abs(direction), MinStep);
        left.push_back(line[i] + side);
        right.push_back(line[i] - side);
    }
    // The outline goes out along one side and back along the other, so the second side must run
    // from end to start.
    std::ranges::reverse(right);

    const auto appendSide = [&](const Polyline& side, Point capEnd, double capWidth) {
        for (const Point point : side)
            out += fmt::format("{:.2f} {:.2f} ", point.real(), point.imag());
        out += fmt::format("A{0} {0} 0 0 0 {1:.2f} {2:.2f}", capWidth / 2, capEnd.real(), capEnd.imag());
    };
    out += 'M';
    appendSide(left, right.front(), widths.back());
    out += 'L';
    appendSide(right, left.front(), widths.front());
    out += 'Z';
}
} // namespace

std::optional<std::string> OutlineBrushStroke(std::string_view pathData, std::span<const double> widths)
{
    constexpr std::string_view Commands = "MLQCSZHVTAmlqcszhvta";
    Pen pen;
    // An exponent's e is not a command letter, so it stays with its number. At the last command
    // the end is npos, which makes substr take the rest and then ends the loop.
    for (auto start = pathData.find_first_not_of(' '); start != pathData.npos;)
    {
        const auto end = pathData.find_first_of(Commands, start + 1);
        const auto numbers = ParseNumbers(pathData.substr(start + 1, end - start - 1));
        if (!numbers || !pen.Follow(pathData[start], *numbers))
            return std::nullopt;
        start = end;
    }

    std::string outline;
    for (const Polyline& line : pen.Lines())
    {
        // A move with nothing drawn after it leaves no mark.
        if (line.size() > 1)
            AppendOutline(line, widths, outline);
    }
    return outline;
}
} // namespace Keepstone
