// The written form of notes and chords (docs/sound.md). Everything here throws BakeError for what it cannot read.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Keepstone
{

/// Semitones above the lowest C; "A4" is 69.
int ParsePitch(std::string_view name);
double PitchToHertz(int pitch);

/// A triad, such as "D", "Bm", "F#dim" or "Asus".
class Chord
{
public:
    explicit Chord(std::string_view name);

    /// Counts the chord's tones upwards, from 0 for the first root at or above the floor.
    int ToneFromRoot(int index, int floor) const;

    /// The same from whichever tone comes first, which keeps successive chords close together.
    int ToneFromFloor(int index, int floor) const;

private:
    int root = 0;
    std::array<int, 3> intervals{};
};

struct WrittenNote
{
    enum class Kind
    {
        Pitch,
        ChordTone,
        Stroke, ///< Has no pitch of its own.
    };

    Kind kind = Kind::Stroke;
    int value = 0;
    double beat = 0.0;
    double beats = 1.0;
    double accent = 1.0;
};

struct Phrase
{
    /// Each "|" must fall on the end of a bar.
    static Phrase Parse(const std::string& text, double beatsPerBar);

    std::vector<WrittenNote> notes;
    double beats = 0.0;
};

} // namespace Keepstone
