/*
 * Performs a score: each track's phrase is laid over its bars, its notes are played on the track's
 * instrument, and the sounds are summed. Every note goes into two recordings, the dry mix and the
 * send to the room, and the room's echo joins the mix once all tracks are done. Loops and cues
 * share this path and part only at the end, where a loop folds its tail into its start and a cue
 * is cut and made mono. The random numbers start from a fixed seed and are drawn in the order of
 * the notes, so reordering tracks or draws changes the sound.
 */
#include "Sound/Score.h"

#include "Engine/Base/Random.h"
#include "Pipeline/BakeError.h"
#include "Sound/Instrument.h"
#include "Sound/Notation.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Keepstone
{
namespace
{

using nlohmann::json;

// How far the players of a loop stray from the page.
constexpr double LatenessSeconds = 0.008;
constexpr double LoudnessSpread = 0.16;

/// A long text may be written as a list of lines.
std::string TextOf(const json& value)
{
    if (!value.is_array())
        return value.get<std::string>();
    std::string text;
    // The space keeps the last word of a line apart from the first of the next.
    for (const json& line : value)
        text += line.get<std::string>() + ' ';
    return text;
}

// Good for one performance, since Record moves the mix out. It refers to the JSON it was given,
// which must outlive it.
class Performance
{
public:
    // At the default tempo of 60 a beat lasts one second, so a cue can be written in seconds. A
    // looseness of 0 takes the lateness and loudness variation out of cues.
    Performance(const json& source, const json& sharedInstruments)
        : score(source),
          instruments(sharedInstruments),
          beatSeconds(60.0 / source.value("tempo", 60.0)),
          beatsPerBar(source.value("beatsPerBar", 4.0)),
          looseness(IsLoop(source) ? 1.0 : 0.0)
    {
        std::istringstream words(TextOf(score.value("harmony", json(""))));
        for (std::string word; words >> word;)
            harmony.emplace_back(word);
    }

    Recording Record()
    {
        for (const json& track : score.at("tracks"))
            PlayTrack(track);
        // The send has to be complete by now, as the room hears it from start to end.
        mix.AddReverberation(roomSend, score.value("roomSeconds", 0.6));
        mix.RemoveRumble();
        if (IsLoop(score))
        {
            // Eight bars of 4 beats at tempo 120 make 16 seconds, or 705600 samples. Whatever
            // rings on after that, echo included, is heard at the start.
            mix.FoldIntoLoop(Samples(score.at("bars").get<double>() * beatsPerBar * beatSeconds));
        }
        else
        {
            mix.CutWithFade(Samples(score.at("length").get<double>()));
            mix.MixToMono();
        }
        // Comes last, because folding and mixing to mono both change the peak.
        mix.Normalize(score.value("peak", -5.0), score.value("density", 1.0));
        return std::move(mix);
    }

private:
    static size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * SynthSampleRate)); }

    Instrument InstrumentOf(const json& track) const
    {
        const json& instrument = track.at("instrument");
        // Checked first because reading a missing key of a constant JSON object is undefined.
        if (instrument.is_string() && !instruments.contains(instrument))
            throw BakeError("there is no instrument {}", instrument.dump());
        return Instrument::Parse(instrument.is_string() ? instruments[instrument.get<std::string>()] : instrument);
    }

    /// The phrase repeats through each range of "bars"; without any it is played once.
    void PlayTrack(const json& track)
    {
        const Instrument instrument = InstrumentOf(track);
        const std::string written = TextOf(track.value("notes", json("x")));
        const json& phrases = score.value("phrases", json::object());
        // The text is first looked up as the name of a shared phrase and otherwise read as the
        // notes themselves.
        const Phrase phrase =
            Phrase::Parse(phrases.contains(written) ? TextOf(phrases[written]) : written, beatsPerBar);

        // Bars count from 1 and the last is included. A phrase of 6 beats in bars of 4 gives 1 to
        // 1.5, which ends at beat 6, after a single pass.
        const std::vector<std::array<double, 2>> once{{1.0, phrase.beats / beatsPerBar}};
        for (const auto& [firstBar, lastBar] : track.value("bars", once))
        {
            const double first = (firstBar - 1.0) * beatsPerBar;
            // Bars 3 to 4 of 4 beats run from beat 8 to just short of 16. The small margin stops a
            // rounding error from starting one more repeat on the end itself.
            const double end = lastBar * beatsPerBar - 1e-6;
            for (int repeat = 0; first + repeat * phrase.beats < end; ++repeat)
            {
                for (WrittenNote note : phrase.notes)
                {
                    note.beat += first + repeat * phrase.beats;
                    // A repeat that overruns the range loses the notes that would start beyond it.
                    // One that starts in time keeps its full length.
                    if (note.beat < end)
                        PlayNote(track, instrument, note);
                }
            }
        }
    }

    int PitchOf(const json& track, const WrittenNote& note) const
    {
        if (note.kind == WrittenNote::Kind::Pitch)
            return note.value;
        // "from" is the pitch of a stroke and the floor for chord tones. A written pitch ignores
        // it.
        const int floor = ParsePitch(track.value("from", "A4"));
        if (note.kind == WrittenNote::Kind::Stroke)
            return floor;

        // The harmony has one chord per bar and does not repeat. The margin keeps a beat that
        // rounds to just under 8 in the third bar of 4, not the second.
        const auto bar = static_cast<size_t>(note.beat / beatsPerBar + 1e-6);
        if (bar >= harmony.size())
            throw BakeError("bar {} has no chord", bar + 1);
        return track.value("close", false) ? harmony[bar].ToneFromFloor(note.value, floor)
                                           : harmony[bar].ToneFromRoot(note.value, floor);
    }

    void PlayNote(const json& track, const Instrument& instrument, const WrittenNote& note)
    {
        const double hertz = PitchToHertz(PitchOf(track, note) + track.value("transpose", 0));
        // "legato" changes how long the note is held, not when the next one starts.
        const double held = note.beats * beatSeconds * track.value("legato", 1.0);
        const std::vector<float> sound = instrument.Play(hertz, held, random.NextBits());

        // Players of a loop are late and softer, not early or louder: a draw of 0.5 delays a note
        // by 4 ms, and another takes 8% off its gain.
        const size_t start = Samples(note.beat * beatSeconds + looseness * LatenessSeconds * random.NextDouble());
        const double gain =
            track.value("gain", 1.0) * note.accent * (1.0 - looseness * LoudnessSpread * random.NextDouble());
        const double pan = track.value("pan", 0.0) + track.value("spread", 0.0) * (2.0 * random.NextDouble() - 1.0);
        mix.Add(sound, start, gain, pan);
        // The same start and pan as in the mix, so the echo belongs to the note as it was played.
        roomSend.Add(sound, start, gain * track.value("room", score.value("room", 0.15)), pan);
    }

    const json& score;
    const json& instruments;
    double beatSeconds;
    double beatsPerBar;
    double looseness;
    std::vector<Chord> harmony;
    Random random{1};
    Recording mix;
    Recording roomSend;
};

} // namespace

Recording PerformScore(const json& score, const json& instruments)
{
    return Performance(score, instruments).Record();
}

bool IsLoop(const json& score)
{
    return !score.contains("length");
}

} // namespace Keepstone
