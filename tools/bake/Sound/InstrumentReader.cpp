/*
 * Turns the JSON description of an instrument into layers that are ready to play. Each source
 * layer is read key by key, with the defaults of the structs standing in for most absent keys, and
 * is then multiplied out into one layer per partial. Unknown wave names, sweeps that reach zero
 * and layers that would never fall silent are refused here, while the text of the layer or sweep
 * is still at hand for the message.
 */
#include "Pipeline/BakeError.h"
#include "Sound/Instrument.h"

#include <nlohmann/json.hpp>

namespace Keepstone
{
namespace
{

using nlohmann::json;

Wave ParseWave(const std::string& name)
{
    // Must keep the order of Wave, because the index found is cast straight to the enum: "square"
    // is at index 2, which is Wave::Square.
    constexpr std::array<std::string_view, 6> Names{"sine", "saw", "square", "noise", "crackle", "string"};
    const auto* const found = std::ranges::find(Names, name);
    if (found == Names.end())
        throw BakeError("there is no wave \"{}\"", name);
    return static_cast<Wave>(found - Names.begin());
}

// A plain number becomes a single point at time 0, which holds for the whole note.
Sweep ParseSweep(const json& value)
{
    Sweep sweep;
    if (value.is_number())
        sweep.points = {{0.0, value.get<double>()}};
    else
        value.get_to(sweep.points);
    // Points are joined by equal ratios, and no ratio leads to or from 0.
    if (sweep.points.empty() || std::ranges::any_of(sweep.points, [](const auto& point) { return point[1] <= 0.0; }))
        throw BakeError("the sweep {} must stay above 0", value.dump());
    return sweep;
}

std::vector<FilterShape> ParseFilters(const json& layer)
{
    using Pass = FilterShape::Pass;
    std::vector<FilterShape> filters;
    // The filters come out in this order, whatever order the layer names them in. They share the
    // layer's one "q" and one "follow".
    for (const auto& [key, pass] :
         {std::pair{"lowPass", Pass::Low}, {"bandPass", Pass::Band}, {"highPass", Pass::High}})
    {
        if (layer.contains(key))
            filters.push_back({pass, ParseSweep(layer[key]), layer.value("q", FilterShape().resonance),
                               layer.value("follow", false)});
    }
    return filters;
}

Envelope ParseEnvelope(const json& layer)
{
    Envelope envelope{layer.value("attack", Envelope().attack), layer.value("decay", 0.0), layer.value("sustain", 0.0)};
    // Without a release the envelope has to reach silence by its own decay. A decay of 0 holds the
    // level and a sustain above 0 stops the fall, so neither can do without one.
    if (layer.contains("release"))
        envelope.release = layer["release"].get<double>();
    else if (envelope.decay <= 0.0 || envelope.sustain > 0.0)
        throw BakeError("the layer {} never ends: give it a release", layer.dump());
    return envelope;
}

InstrumentLayer ParseLayer(const json& source)
{
    InstrumentLayer layer;
    layer.wave = ParseWave(source.value("wave", "sine"));
    layer.gain = source.value("gain", layer.gain);
    layer.delay = source.value("delay", layer.delay);
    layer.pitch = ParseSweep(source.value("pitch", json(1.0)));
    if (source.contains("hertz"))
        layer.hertz = ParseSweep(source["hertz"]);
    layer.voices = source.value("voices", layer.voices);
    layer.detune = source.value("detune", layer.detune);
    layer.vibrato = source.value("vibrato", layer.vibrato);
    layer.tremolo = source.value("tremolo", layer.tremolo);
    layer.fm = source.value("fm", layer.fm);
    layer.drive = source.value("drive", layer.drive);
    layer.filters = ParseFilters(source);
    layer.envelope = ParseEnvelope(source);
    return layer;
}

} // namespace

Instrument Instrument::Parse(const json& layers)
{
    Instrument instrument;
    for (const json& source : layers)
    {
        // A layer with partials stands for one copy of itself for each.
        for (const auto& [ratio, gain, decay] :
             source.value("partials", std::vector<std::array<double, 3>>{{1.0, 1.0, 1.0}}))
        {
            // Parsed afresh for each partial, so that the factors below apply to the written
            // values and do not pile up. A partial of 2, 0.5, 0.5 sounds an octave higher, at half
            // the gain, and decays in half the time.
            InstrumentLayer& layer = instrument.layers.emplace_back(ParseLayer(source));
            // Scales whichever sweep sets the pitch. Every point takes the same ratio, so the
            // shape of the sweep is kept.
            for (auto& point : (layer.hertz ? *layer.hertz : layer.pitch).points)
                point[1] *= ratio;
            layer.gain *= gain;
            layer.envelope.decay *= decay;
        }
    }
    return instrument;
}

} // namespace Keepstone
