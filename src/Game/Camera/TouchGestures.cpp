/*
 * Follows a touch sequence frame by frame and turns it into camera drags, pinches or a single
 * reported tap. Process opens the sequence, rejects touches that the map may not have, and passes
 * the rest to the one-finger or the two-finger step. Both steps share the Sequence, whose blocked
 * flag silences it until a frame without touches clears it. Every frame with a touch also extends
 * the time for which the mouse is ignored.
 */
#include "Game/Camera/TouchGestures.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Platform.h"
#include "Game/Camera/BattleCamera.h"
#include "Game/Camera/InterfaceCover.h"

#include <utility>

namespace Keepstone
{

namespace
{

constexpr double MouseSuppressionTime = 0.15;
constexpr float SmallestDragThreshold = 8.0f;
constexpr float DragThresholdPerScreenHeight = 0.012f;
constexpr float SmallestPinchDistance = 1.0f;

bool IsLiveOnMap(const Touch& touch)
{
    return touch.phase != TouchPhase::Canceled && BattleCamera::Covers(touch.position);
}

} // namespace

float TouchGestures::MapDragThreshold()
{
    const auto screenHeight = static_cast<float>(Platform::Get().ScreenSize().y);
    // A screen 1080 high gives 12.96 pixels; one 600 high would give 7.2 and is raised to 8.
    return std::max(SmallestDragThreshold, DragThresholdPerScreenHeight * screenHeight);
}

std::optional<Touch> TouchGestures::Process(std::span<const Touch> touches, bool mapTakesInput)
{
    if (touches.empty())
    {
        mapSequence.reset();
        return std::nullopt;
    }

    SuppressMouse();
    if (!mapTakesInput || touches.size() > 2 || !std::ranges::all_of(touches, IsLiveOnMap))
    {
        Cancel();
        return std::nullopt;
    }

    const Touch& first = touches.front();
    if (!mapSequence)
    {
        // Ignores a finger that went down while the map took no input: there was no sequence for
        // Cancel to block then.
        if (first.phase != TouchPhase::Began)
            return std::nullopt;
        mapSequence = Sequence{};
        mapSequence->blocked = cover.TakesPress(first.position);
    }

    if (mapSequence->blocked)
        return std::nullopt;
    if (touches.size() == 1)
        return FollowOneFinger(*mapSequence, first) ? std::optional(first) : std::nullopt;
    FollowTwoFingers(*mapSequence, first, touches.back());
    return std::nullopt;
}

void TouchGestures::Cancel()
{
    // Blocked rather than reset, since a reset would let the next finger to press start a new
    // sequence while others are still down.
    if (mapSequence)
        mapSequence->blocked = true;
    SuppressMouse();
}

bool TouchGestures::SuppressesMouse() const
{
    return Input::Get().TouchCount() > 0 || Clock::Get().UnscaledTime() < suppressTouchMouseUntil;
}

void TouchGestures::SuppressMouse()
{
    suppressTouchMouseUntil = Clock::Get().UnscaledTime() + MouseSuppressionTime;
}

bool TouchGestures::FollowOneFinger(Sequence& sequence, const Touch& touch)
{
    sequence.pinch.reset();
    // The slip is measured from here when the leading finger changes, not from the old finger's
    // press.
    if (!sequence.finger || sequence.finger->id != touch.fingerId)
        sequence.finger = Finger{touch.fingerId, touch.position, touch.position};

    Finger& finger = *sequence.finger;
    const float slip = Distance(finger.press, touch.position);
    if (touch.phase == TouchPhase::Ended)
    {
        // Lifting the finger ends the sequence, so a tap is reported once at most.
        sequence.blocked = true;
        return !sequence.dragged && slip <= MapDragThreshold();
    }

    if (touch.phase == TouchPhase::Moved && (sequence.dragged || slip >= MapDragThreshold()))
    {
        sequence.dragged = true;
        // The previous point is still the press when the threshold is first crossed, so the first
        // drag makes up the whole slip. After that, even the smallest move pans.
        camera.Drag(std::exchange(finger.previous, touch.position), touch.position);
    }
    return false;
}

void TouchGestures::FollowTwoFingers(Sequence& sequence, const Touch& first, const Touch& second)
{
    const auto landsOnInterface = [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && cover.TakesPress(touch.position);
    };
    sequence.blocked = landsOnInterface(first) || landsOnInterface(second);
    if (sequence.blocked)
        return;

    // The finger that stays after a pinch is taken up afresh, so that the pan does not jump.
    sequence.dragged = true;
    sequence.finger.reset();
    if (first.IsOver() || second.IsOver())
    {
        sequence.pinch.reset();
        return;
    }

    const Pinch now{first.fingerId, second.fingerId, (first.position + second.position) / 2.0f,
                    Distance(first.position, second.position)};
    // The first frame of a pair only records it, and so does a change of fingers: there is no
    // matching pinch to compare with.
    const std::optional<Pinch> before = std::exchange(sequence.pinch, now);
    // Fingers that spread from 100 to 200 pixels give a ratio of 0.5. The minimum distance keeps
    // the division away from zero.
    if (before && before->fingerA == now.fingerA && before->fingerB == now.fingerB &&
        std::min(before->distance, now.distance) > SmallestPinchDistance)
        camera.ApplyPinch(before->center, now.center, before->distance / now.distance);
}

} // namespace Keepstone
