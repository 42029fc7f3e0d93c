/*
 * Plays sound clips through the mixer and measures the samples that come out, with the test
 * pulling the audio itself. Each Play starts a source on a new scene object, and each Listen mixes
 * the next stretch of time. The order of calls therefore decides what is heard: a source sounds on
 * into later Listens until its clip ends or it is stopped. Peak, Loudness and LargestStep turn the
 * left channel into the numbers that the tests compare.
 */
#include "Engine/Sound/SoundSource.h"
#include "Support/EngineTest.h"

#include <numeric>

namespace Keepstone
{
namespace
{

/// Listens in the device's place.
class MixerTest : public EngineTest
{
protected:
    MixerTest() { Mixer::Get().ConnectDevice(); }

    static SoundSource& Play(const std::string& name, bool loop = false)
    {
        auto& source = SceneObject::Create(name).Add<SoundSource>();
        source.clip = LoadAsset<SoundClip>("Audio/Velmoor/" + name);
        source.loop = loop;
        source.Play();
        return source;
    }

    /// The left channel.
    static std::vector<float> Listen(double seconds)
    {
        // The cast drops a fraction of a sample, so the stretch is rounded down.
        std::vector<StereoSample> samples(static_cast<size_t>(seconds * SoundSampleRate));
        Mixer::Get().Mix(samples);
        std::vector<float> left(samples.size());
        std::ranges::transform(samples, left.begin(), &StereoSample::left);
        return left;
    }

    static float Peak(std::span<const float> samples)
    {
        // The lowest sample is negated so that a swing below zero counts too: samples from -0.8 to
        // 0.5 give 0.8. The span must not be empty.
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max(-lowest, highest);
    }

    /// The root mean square.
    static float Loudness(std::span<const float> samples)
    {
        // Summed in double, because a second of small squares would lose precision in a float. An
        // empty span would divide zero by zero.
        const double sum = std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus<>(),
                                                 [](float sample) { return static_cast<double>(sample) * sample; });
        return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }

    // The greatest jump between neighbours, which is how a click shows: 0.1, 0.4, 0.2 gives 0.3.
    // Fewer than two samples give 0.
    static float LargestStep(std::span<const float> samples)
    {
        float largest = 0.0f;
        for (size_t index = 1; index < samples.size(); ++index)
            largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
        return largest;
    }
};

TEST_F(MixerTest, EveryCueIsAsLongAndAsLoudAsItsUseAllows)
{
    // Each limit is in seconds. It also sets how long the test listens, so a clip within its limit
    // has ended before the next one starts.
    const std::pair<float, std::vector<std::string>> families[] = {
        {0.35f,
         {"ui_click", "ui_trade", "ui_place", "ui_grow", "ui_awaken", "ui_denied", "ui_card", "impact", "attack_bow",
          "attack_shot", "attack_slash", "attack_fire", "attack_ice", "attack_lightning"}},
        {0.9f, {"skill_frost_sustain", "skill_frost_end", "skill_soul_end", "support", "drop"}},
        {1.25f, {"skill_soul_sustain"}},
        {1.4f,
         {"skill_arrow_rain", "skill_ricochet", "skill_pierce", "skill_blade_storm", "skill_soul", "skill_flame_storm",
          "skill_frost_nova", "skill_thunder", "skill_flowing_slash", "wave"}},
        {5.0f, {"warning", "boss_arrive", "victory", "defeat"}},
    };
    for (const auto& [longest, names] : families)
    {
        for (const std::string& name : names)
        {
            const SoundSource& source = Play(name);
            ASSERT_TRUE(source.clip) << name;
            EXPECT_LT(source.clip->Length(), longest) << name;
            // In decibels below a full scale of 1, so -5 is a peak of about 0.56 and the tolerance
            // allows about 0.53 to 0.60.
            EXPECT_NEAR(20.0f * std::log10(Peak(Listen(longest))), -5.0f, 0.5f) << name;
        }
    }
}

TEST_F(MixerTest, LoopsJoinWithoutAStepOrAGap)
{
    constexpr size_t Surroundings = 2000;
    /// In decibels, between the second before the join and the second after it.
    constexpr float MostLoudnessStep = 6.0f;
    for (const std::string name : {"menu", "battle", "boss", "ambience"})
    {
        SoundSource& source = Play(name, true);
        EXPECT_GE(source.clip->Length(), name == "ambience" ? 30.0f : 45.0f) << name;
        // Two seconds past the end leave a full second after the join to measure.
        const std::vector<float> heard = Listen(source.clip->Length() + 2.0);
        // Playing starts at the clip's first sample, so the index equal to its sample count is the
        // first sample of the second round.
        const float* join = &heard[source.clip->Open()->SampleCount()];

        // The five samples around the join are left out here and measured alone below, so a click
        // cannot raise the limit it is held to.
        const float usualStep =
            std::max(LargestStep({join - Surroundings, join - 2}), LargestStep({join + 3, Surroundings}));
        EXPECT_LE(LargestStep({join - 2, join + 3}), usualStep) << name;
        // Silence on either side would pass the step check, so the quieter side must be audible as
        // well.
        EXPECT_GT(std::min(Peak({join - Surroundings, join}), Peak({join, Surroundings})), 0.01f) << name;
        const size_t second = SoundSampleRate;
        // A rise from 0.1 to 0.2 is about 6.02 dB and would fail; the absolute value below catches
        // a drop as well.
        const float rise = 20.0f * std::log10(Loudness({join, second}) / Loudness({join - second, second}));
        EXPECT_LT(std::abs(rise), MostLoudnessStep) << name << " steps by " << rise << " dB where it joins";
        source.Stop();
        // Lets the fade that follows Stop run out, so that it does not sound into the next clip.
        Listen(0.1);
    }
}

TEST_F(MixerTest, StoppingFadesAndAPileUpStaysInRange)
{
    // One copy peaks near 0.56, so eight in step could add up to about 4.5. Staying below 1 shows
    // that the mixer holds the sum in range.
    for (int copy = 0; copy < 8; ++copy)
        Play("boss_arrive");
    const std::vector<float> loud = Listen(0.5);
    EXPECT_GT(Peak(loud), 0.9f);
    EXPECT_LT(Peak(loud), 1.0f);

    for (SoundSource* source : World::Get().FindAll<SoundSource>())
        source->Stop();
    const std::vector<float> tail = Listen(0.1);
    EXPECT_GT(Peak(std::span(tail).first(100)), 0.05f) << "faded, not cut";
    // The fade must be over within 300 samples and end in exact silence.
    EXPECT_EQ(Peak(std::span(tail).subspan(300)), 0.0f);
}

TEST_F(MixerTest, MasterVolumeScalesAndPitchShortens)
{
    Play("wave");
    // Two seconds outlast the clip, so the second playing is measured without the first.
    const float full = Peak(Listen(2));
    SoundListener::Get().SetMasterVolume(0.25f);
    Play("wave");
    EXPECT_FLOAT_EQ(Peak(Listen(2)), full / 4);

    SoundSource& fast = Play("wave");
    fast.SetPitch(2);
    // At pitch 2 the clip lasts half as long. The extra 0.01 seconds takes the test just past its
    // end, after which nothing may sound.
    Listen(fast.clip->Length() / 2 + 0.01);
    EXPECT_EQ(Peak(Listen(0.1)), 0.0f);
}

} // namespace
} // namespace Keepstone
