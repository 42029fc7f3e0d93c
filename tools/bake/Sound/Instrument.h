// An instrument: layers of oscillators or noise, each with its own pitch, filter and envelope, summed into one note.
// docs/sound.md describes the fields.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Keepstone
{

constexpr int SynthSampleRate = 44100;

/// A value over time, from points of (seconds, value) joined by equal ratios. Constant beyond its ends.
struct Sweep
{
    double At(double seconds) const;

    std::vector<std::array<double, 2>> points{{0.0, 1.0}};
};

enum class Wave
{
    Sine,
    Saw,
    Square,
    Noise,
    Crackle, ///< Random clicks, as many a second as the pitch has hertz.
    String,  ///< A plucked string.
};

struct FilterShape
{
    enum class Pass
    {
        Low,
        Band,
        High,
    };

    Pass pass = Pass::Low;
    Sweep hertz;
    double resonance = 0.707;
    bool followsPitch = false; ///< The cut-off is then a multiple of the note.
};

struct Envelope
{
    /// `held` is how long the note lasts before its release.
    double At(double seconds, double held) const;
    double Duration(double held) const;

    double attack = 0.002;
    double decay = 0.0; ///< Seconds to fall 60 dB towards the sustain; 0 holds the level.
    double sustain = 0.0;
    std::optional<double> release; ///< Without one the note rings out, however short it is written.
};

struct InstrumentLayer
{
    Wave wave = Wave::Sine;
    double gain = 1.0;
    double delay = 0.0;
    Sweep pitch;                ///< A multiple of the note.
    std::optional<Sweep> hertz; ///< A fixed pitch in its place.
    int voices = 1;             ///< Copies spread over `detune` cents.
    double detune = 0.0;
    std::array<double, 2> vibrato{}; ///< Hertz, cents.
    std::array<double, 2> tremolo{}; ///< Hertz, depth.
    std::array<double, 3> fm{};      ///< The modulator's ratio, index and decay.
    double drive = 0.0;
    std::vector<FilterShape> filters;
    Envelope envelope;
};

struct Instrument
{
    /// Throws BakeError.
    static Instrument Parse(const nlohmann::json& layers);

    /// One note, with its tail. The seed varies its noise and phases.
    std::vector<float> Play(double hertz, double held, std::uint64_t seed) const;

    std::vector<InstrumentLayer> layers;
};

} // namespace Keepstone
