/*
 * Reads the compact text for notes, chords and phrases into semitones, intervals and beats.
 * Phrase::Parse splits the text at white space and passes each name to ParseNote, which tells
 * strokes, chord tones and pitches apart. A chord tone stays a mere index until a Chord turns it
 * into a pitch above some floor. Pitches and chords both start with TakePitchClass, which shortens
 * the name it is given, so that only the octave or the quality is left to read.
 */
#include "Sound/Notation.h"

#include "Engine/Base/Strings.h"
#include "Pipeline/BakeError.h"

#include <cmath>
#include <sstream>

namespace Keepstone
{
namespace
{

constexpr int Octave = 12;
constexpr double LoudAccent = 1.35;
constexpr double SoftAccent = 0.55;

template <typename Number>
Number Require(std::string_view text)
{
    if (const auto number = ParseNumber<Number>(text))
        return *number;
    throw BakeError("\"{}\" is not a number", text);
}

/// Takes a letter and its accidental off the front of the name.
int TakePitchClass(std::string_view& name)
{
    // The position of a letter is its semitone above C: D is 2, F is 5, B is 11. The dots stand
    // for the black keys and are refused as names.
    constexpr std::string_view Letters = "C.D.EF.G.A.B";
    const size_t letter = name.empty() || name[0] == '.' ? std::string_view::npos : Letters.find(name[0]);
    if (letter == std::string_view::npos)
        throw BakeError("\"{}\" does not start with a note", name);
    name.remove_prefix(1);

    // The result may leave the range 0 to 11: "Cb" gives -1, so "Cb4" is 59, the same as "B3".
    const int accidental = static_cast<int>(name.starts_with('#')) - static_cast<int>(name.starts_with('b'));
    name.remove_prefix(accidental != 0 ? 1 : 0);
    return static_cast<int>(letter) + accidental;
}

double ParseBeats(std::string_view text)
{
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return Require<double>(text);
    return Require<double>(text.substr(0, slash)) / Require<double>(text.substr(slash + 1));
}

WrittenNote ParseNote(std::string_view name, WrittenNote note)
{
    // The accent mark comes off first, since the tests below need the bare name.
    if (name.ends_with('!') || name.ends_with('?'))
    {
        note.accent = name.back() == '!' ? LoudAccent : SoftAccent;
        name.remove_suffix(1);
    }
    if (name == "x")
        return note;
    // A bare number counts chord tones. This is tried before ParsePitch, which throws for anything
    // that does not start with a letter.
    const auto tone = ParseNumber<int>(name);
    note.kind = tone ? WrittenNote::Kind::ChordTone : WrittenNote::Kind::Pitch;
    note.value = tone ? *tone : ParsePitch(name);
    return note;
}

} // namespace

int ParsePitch(std::string_view name)
{
    const int pitchClass = TakePitchClass(name);
    // Octave -1 starts at 0, hence the 1: "A4" is 9 + 12 * 5 = 69.
    return pitchClass + Octave * (Require<int>(name) + 1);
}

double PitchToHertz(int pitch)
{
    return 440.0 * std::exp2((pitch - 69) / static_cast<double>(Octave));
}

// The initialiser takes the root off the parameter itself, so the body sees only the quality:
// "F#dim" leaves "dim", and "D" leaves the empty name of a major triad.
Chord::Chord(std::string_view name) : root(TakePitchClass(name))
{
    constexpr std::pair<std::string_view, std::array<int, 3>> Qualities[] = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};
    const auto* quality = std::ranges::find_if(Qualities, [name](const auto& entry) { return entry.first == name; });
    if (quality == std::end(Qualities))
        throw BakeError("there is no chord of the kind \"{}\"", name);
    intervals = quality->second;
}

int Chord::ToneFromRoot(int index, int floor) const
{
    // The remainder of a negative number is negative in C++, so it is lifted and reduced again.
    // For D (2) and a floor of 69, -67 gives -7, then 5, and the lowest root is 74.
    const int lowestRoot = floor + ((root - floor) % Octave + Octave) % Octave;
    return lowestRoot + intervals.at(static_cast<size_t>(index % 3)) + Octave * (index / 3);
}

// Starts from the root an octave lower and skips the tones below the floor. D major over 69 runs
// 62, 66, 69, so index 0 is 69, where ToneFromRoot would give 74.
int Chord::ToneFromFloor(int index, int floor) const
{
    int first = 0;
    while (ToneFromRoot(first, floor - Octave) < floor)
        ++first;
    return ToneFromRoot(first + index, floor - Octave);
}

Phrase Phrase::Parse(const std::string& text, double beatsPerBar)
{
    Phrase phrase;
    // A length stays in force until the next one is written: "C4:2 D4" makes both notes two beats
    // long.
    double beats = 1.0;
    std::istringstream words(text);
    for (std::string word; words >> word;)
    {
        if (word == "|")
        {
            // The remainder is the distance to the nearest bar line on either side, so sums of
            // thirds that land a hair early or late still pass.
            if (std::abs(std::remainder(phrase.beats, beatsPerBar)) > 1e-6)
                throw BakeError("a bar line falls after {} beats in \"{}\"", phrase.beats, text);
            continue;
        }

        const size_t colon = word.find(':');
        if (colon != std::string::npos)
            beats = ParseBeats(std::string_view(word).substr(colon + 1));
        std::istringstream names(word.substr(0, colon));
        // Names joined by "+" start on the same beat. A "-" adds no note, yet the word still takes
        // up its beats, which makes it a rest.
        for (std::string name; std::getline(names, name, '+') && name != "-";)
            phrase.notes.push_back(ParseNote(name, {.beat = phrase.beats, .beats = beats}));
        phrase.beats += beats;
    }
    // Performance::PlayTrack repeats a phrase until its bars are full, which would never happen
    // with a length of 0.
    if (phrase.beats <= 0.0)
        throw BakeError("the phrase \"{}\" has no length", text);
    return phrase;
}

} // namespace Keepstone
