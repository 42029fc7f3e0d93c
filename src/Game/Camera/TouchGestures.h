/// Reads the fingers on the map: one pans or taps, two pinch.
/// A sequence lasts from the first finger's press until no finger is left. Once it has begun on the interface, ended or
/// been cancelled, it does nothing more.
#pragma once

#include "Engine/Input/Input.h"

#include <optional>
#include <span>

namespace Keepstone
{

class BattleCamera;
struct InterfaceCover;

class TouchGestures
{
public:
    TouchGestures(BattleCamera& battleCamera, const InterfaceCover& interfaceCover)
        : camera(battleCamera), cover(interfaceCover)
    {
    }

    /// How far a finger may slip and still tap, in pixels.
    static float MapDragThreshold();

    /// Follows this frame's touches. Returns the one that ended in a tap, if any.
    /// Touching a map that takes no input cancels the sequence.
    std::optional<Touch> Process(std::span<const Touch> touches, bool mapTakesInput);

    void Cancel();

    /// A touch screen also reports its first finger as a mouse, which must not click or pan a second time.
    bool SuppressesMouse() const;

private:
    struct Finger
    {
        int id;
        Vec2 press;
        Vec2 previous; ///< Where it was at the last step of the pan.
    };

    struct Pinch
    {
        int fingerA;
        int fingerB;
        Vec2 center;
        float distance;
    };

    struct Sequence
    {
        bool blocked = false;
        bool dragged = false; ///< It has panned or pinched, so it can no longer tap.
        std::optional<Finger> finger;
        std::optional<Pinch> pinch;
    };

    void SuppressMouse();
    bool FollowOneFinger(Sequence& sequence, const Touch& touch);
    void FollowTwoFingers(Sequence& sequence, const Touch& first, const Touch& second);

    BattleCamera& camera;
    const InterfaceCover& cover;
    std::optional<Sequence> mapSequence;
    double suppressTouchMouseUntil = 0.0; ///< Unscaled time.
};

} // namespace Keepstone
