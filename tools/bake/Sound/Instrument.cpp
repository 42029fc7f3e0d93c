/*
 * Synthesises one note as float samples. Instrument::Play sums its layers; for each, AddLayer
 * mixes the voices, applies the optional drive, runs the filters in order and scales by the level.
 * Slowly changing values are set by Tune once per block, so Tune has to come before the block's
 * Next and Process calls. A single random generator is passed through all layers and voices, so
 * changing the order in which they draw from it changes the sound.
 */
#include "Sound/Instrument.h"

#include "Engine/Base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Keepstone
{
namespace
{

constexpr double Turn = 2.0 * std::numbers::pi;
constexpr double SampleTime = 1.0 / SynthSampleRate;
// Stays below half the sample rate, where the tangent in Filter::Tune would run off to infinity.
// At this limit it is about 6.3.
constexpr double HighestHertz = 0.45 * SynthSampleRate;

/// Sweeps, vibrato and envelopes are worked out once for this many samples.
constexpr size_t ControlInterval = 16;
constexpr double VibratoOnset = 0.35;

/// From 1 to -60 dB over the time.
double Fade(double seconds, double time)
{
    // It goes on falling after `time`. Halfway there the factor is about 0.032, or -30 dB.
    return std::pow(0.001, seconds / time);
}

double Noise(Random& random)
{
    return 2.0 * random.NextDouble() - 1.0;
}

/// A state-variable filter, which stays stable while it is swept.
class Filter
{
public:
    explicit Filter(const FilterShape& filterShape) : shape(&filterShape) {}

    void Tune(double seconds, double noteHertz)
    {
        // With `followsPitch` the sweep holds multiples of the note: 3 at a note of 220 Hz gives
        // 660 Hz.
        const double hertz = shape->hertz.At(seconds) * (shape->followsPitch ? noteHertz : 1.0);
        gain = std::tan(std::numbers::pi * std::min(hertz, HighestHertz) * SampleTime);
        damping = 1.0 / shape->resonance;
        scale = 1.0 / (1.0 + gain * (gain + damping));
    }

    double Process(double input)
    {
        // Solves for the high-pass output first, so that the feedback needs no extra sample of
        // delay; two integrators then give band and low. Their states carry over from block to
        // block, so retuning does not restart the filter.
        const double high = (input - (gain + damping) * bandState - lowState) * scale;
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        if (shape->pass == FilterShape::Pass::Band)
            return band * std::sqrt(damping); // As loud on noise whatever its width.
        return shape->pass == FilterShape::Pass::Low ? low : high;
    }

private:
    const FilterShape* shape;
    double gain = 0.0;
    double damping = 0.0;
    double scale = 0.0;
    double bandState = 0.0;
    double lowState = 0.0;
};

/// A burst of noise going round a delay line that dulls it a little on every turn.
class PluckedString
{
public:
    PluckedString() = default;

    PluckedString(double hertz, Random& random)
    {
        // The averaging below delays by half a sample; an all-pass makes up the fraction that is left.
        const double period = SynthSampleRate / hertz - 0.5;
        // A period of 100.3 gives 100 samples, fraction 0.3 and tuning 0.7 / 1.3 = 0.54. Taking
        // off 0.1 first keeps the fraction of such periods between 0.1 and 1.1: at a fraction of 0
        // the tuning would be 1, where the all-pass rings on without decay.
        line.resize(static_cast<size_t>(std::max(period - 0.1, 2.0)));
        const double fraction = period - static_cast<double>(line.size());
        tuning = (1.0 - fraction) / (1.0 + fraction);

        // The string is drawn aside at a fifth of its length; the noise is the scrape of the finger.
        constexpr double PluckPoint = 0.2;
        for (size_t index = 0; index < line.size(); ++index)
        {
            const bool beforePluck = static_cast<double>(index) < PluckPoint * static_cast<double>(line.size());
            // 0.8 over a fifth of the line and -0.2 over the rest nearly cancel. A constant offset
            // would pass through the averaging undamped and go round for the whole note.
            line[index] = (beforePluck ? 1.0 - PluckPoint : -PluckPoint) + 0.25 * Noise(random);
        }
    }

    // Averaging neighbouring samples makes high partials die away sooner; the all-pass then only
    // delays. The result replaces the sample just read and returns one line length later. The line
    // must not be empty, so this is for strings built with a pitch.
    double Next()
    {
        const double output = line[position];
        const double dulled = 0.5 * (output + lastOutput);
        lastTuned = tuning * (dulled - lastTuned) + lastDulled;
        lastOutput = output;
        lastDulled = dulled;
        line[position] = lastTuned;
        position = (position + 1) % line.size();
        return output;
    }

private:
    std::vector<double> line;
    size_t position = 0;
    double tuning = 0.0;
    double lastOutput = 0.0;
    double lastDulled = 0.0;
    double lastTuned = 0.0;
};

class Oscillator
{
public:
    Oscillator(const InstrumentLayer& source, double noteHertz, int voice, Random& stream)
        : layer(&source), random(&stream), note(noteHertz)
    {
        if (source.voices > 1)
        {
            // Spreads the voices evenly about the note: a detune of 12 with three voices gives -6,
            // 0 and 6 cents. Random phases keep them from starting in step.
            cents = source.detune * (static_cast<double>(voice) / (source.voices - 1) - 0.5);
            phase = stream.NextDouble();
            vibratoPhase = stream.NextDouble();
        }
        // Comes after the detune, which HertzAt reads. The string's length is fixed here, from the
        // pitch at time zero.
        if (source.wave == Wave::String)
            string = PluckedString(HertzAt(0.0), stream);
    }

    void Tune(double seconds)
    {
        step = HertzAt(seconds) * SampleTime;
        const auto [ratio, index, decay] = layer->fm;
        // The FM depth fades from `index` over `decay` seconds; a decay of 0 keeps it constant.
        modulation = decay > 0.0 ? index * Fade(seconds, decay) : index;
    }

    double Next()
    {
        const double sample = Shape();
        phase += step;
        phase -= std::floor(phase);
        modulatorPhase += step * layer->fm[0];
        return sample;
    }

private:
    double HertzAt(double seconds) const
    {
        const auto [rate, depth] = layer->vibrato;
        const double wobble =
            depth * std::min(seconds / VibratoOnset, 1.0) * std::sin(Turn * (rate * seconds + vibratoPhase));
        // A layer with its own `hertz` ignores the note; otherwise `pitch` is a factor on it.
        // Detune and vibrato are in cents, 1200 to the octave, and vibrato swells in over
        // VibratoOnset seconds.
        return (layer->hertz ? layer->hertz->At(seconds) : note * layer->pitch.At(seconds)) *
               std::exp2((cents + wobble) / 1200.0);
    }

    /// A sawtooth whose jump is rounded off over two samples, against aliasing.
    double Saw(double at) const
    {
        // `at` runs from 0 to 1. The correction brings both sides of the jump to 0: at 0 it is -1
        // + 1, and close to 1 it is 1 - 1.
        const double saw = 2.0 * at - 1.0;
        if (at < step)
            return saw + (1.0 - at / step) * (1.0 - at / step);
        const double toEnd = (1.0 - at) / step;
        return toEnd < 1.0 ? saw - (1.0 - toEnd) * (1.0 - toEnd) : saw;
    }

    double Shape()
    {
        switch (layer->wave)
        {
        case Wave::Sine:
            // Too high to be drawn without aliasing, so it is silent.
            if (step > HighestHertz * SampleTime)
                return 0.0;
            return std::sin(Turn * phase + (modulation != 0.0 ? modulation * std::sin(Turn * modulatorPhase) : 0.0));
        case Wave::Saw:
            return Saw(phase);
        case Wave::Square:
            // Two saws half a cycle apart leave a square: at phase 0.25, -0.5 - 0.5 = -1; at 0.75,
            // 0.5 + 0.5 = 1.
            return Saw(phase) - Saw(phase < 0.5 ? phase + 0.5 : phase - 0.5);
        case Wave::Noise:
            return Noise(*random);
        case Wave::Crackle:
            // Here the frequency serves as a density: `step` is the chance of a click in each
            // sample.
            return random->NextDouble() < step ? 4.0 * Noise(*random) : 0.0;
        case Wave::String:
            return string.Next();
        }
        return 0.0;
    }

    const InstrumentLayer* layer;
    Random* random;
    double note;
    double cents = 0.0;
    double step = 0.0;
    double phase = 0.0;
    double vibratoPhase = 0.0;
    double modulatorPhase = 0.0;
    double modulation = 0.0;
    PluckedString string;
};

double LevelAt(const InstrumentLayer& layer, double seconds, double held)
{
    const auto [rate, depth] = layer.tremolo;
    // Tremolo only lowers the level: a depth of 0.4 swings it between 1 and 0.6, starting at 1.
    return layer.gain * layer.envelope.At(seconds, held) *
           (1.0 - depth * 0.5 * (1.0 - std::cos(Turn * rate * seconds)));
}

void AddLayer(const InstrumentLayer& layer, double hertz, double held, Random& random, std::vector<float>& note)
{
    std::vector<Oscillator> oscillators;
    oscillators.reserve(static_cast<size_t>(layer.voices));
    for (int voice = 0; voice < layer.voices; ++voice)
        oscillators.emplace_back(layer, hertz, voice, random);
    std::vector<Filter> filters(layer.filters.begin(), layer.filters.end());
    // Voices out of step add up in power rather than amplitude, so four of them are halved, not
    // quartered.
    const double voiceGain = 1.0 / std::sqrt(layer.voices);

    const auto start = static_cast<size_t>(layer.delay * SynthSampleRate);
    const auto length = static_cast<size_t>(layer.envelope.Duration(held) * SynthSampleRate);
    // The last block is computed in full, hence the spare interval: a length of 20 runs blocks at
    // 0 and 16 and writes 32 samples. New samples are zero, and a longer note from earlier layers
    // is not cut.
    note.resize(std::max(note.size(), start + length + ControlInterval));
    for (size_t block = 0; block < length; block += ControlInterval)
    {
        const double seconds = static_cast<double>(block) * SampleTime;
        for (Oscillator& oscillator : oscillators)
            oscillator.Tune(seconds);
        for (Filter& filter : filters)
            filter.Tune(seconds, hertz);
        const double level = LevelAt(layer, seconds, held);
        // The level glides to that of the next block; a jump every 16 samples would be audible.
        const double nextLevel = LevelAt(layer, seconds + ControlInterval * SampleTime, held);

        for (size_t offset = 0; offset < ControlInterval; ++offset)
        {
            double sample = 0.0;
            for (Oscillator& oscillator : oscillators)
                sample += oscillator.Next() * voiceGain;
            if (layer.drive > 0.0)
                sample = std::tanh(sample * layer.drive);
            for (Filter& filter : filters)
                sample = filter.Process(sample);
            note[start + block + offset] +=
                static_cast<float>(sample * std::lerp(level, nextLevel, static_cast<double>(offset) / ControlInterval));
        }
    }
}

} // namespace

double Sweep::At(double seconds) const
{
    // Expects at least one point, in order of time. Outside the points the nearest end value
    // holds. Between them the value moves by equal ratios, so from 200 at 0 s to 800 at 1 s it is
    // 400 at 0.5 s; values must therefore not be zero.
    const auto next = std::ranges::find_if(points, [seconds](const auto& point) { return point[0] > seconds; });
    if (next == points.begin() || next == points.end())
        return (next == points.end() ? points.back() : points.front())[1];
    const auto [fromTime, from] = next[-1];
    const auto [toTime, to] = next[0];
    return from * std::pow(to / from, (seconds - fromTime) / (toTime - fromTime));
}

double Envelope::At(double seconds, double held) const
{
    const double rise = std::min(seconds / attack, 1.0);
    // Falls from 1 towards `sustain`: with a sustain of 0.5, it is 0.5005 once `decay` seconds
    // have passed. The attack is a smooth S-curve that multiplies this.
    const double fall = decay > 0.0 ? std::lerp(sustain, 1.0, Fade(std::max(seconds - attack, 0.0), decay)) : 1.0;
    const double end = release && seconds > held ? Fade(seconds - held, *release) : 1.0;
    return rise * rise * (3.0 - 2.0 * rise) * fall * end;
}

double Envelope::Duration(double held) const
{
    // Without a release, `held` has no effect and the note lasts for its attack and decay.
    return release ? held + *release : attack + decay;
}

std::vector<float> Instrument::Play(double hertz, double held, std::uint64_t seed) const
{
    Random random(static_cast<std::int64_t>(seed));
    std::vector<float> note;
    // Layers may differ in delay and length; the note ends up as long as the one that reaches
    // furthest.
    for (const InstrumentLayer& layer : layers)
        AddLayer(layer, hertz, held, random, note);
    return note;
}

} // namespace Keepstone
