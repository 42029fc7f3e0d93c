/*
 * Checks which sounds the game's audio plays, refuses, holds on to or swaps, by driving a real
 * battle and reading the audio's counters. Cues are either asked for directly through PlayCue or
 * PlayUiCue, or follow from battle events; the tests then step the game, because waiting times and
 * the choice between rival cues depend on frames passing. The last test listens to the mixed
 * samples themselves.
 */
#include "Audio/AudioLevels.h"
#include "Audio/VelmoorSentrelAudio.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Support/BattleTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using Bus = VelmoorAudioBus;

// Runs battles without effects and interface. Audio() reads through the instance pointer, so Start
// has to come first.
class AudioTest : public BattleTest
{
protected:
    static constexpr GameParts WithAudio{.effects = false, .interface = false};

    /// A quiet field, long enough after start-up for no throttle to be running.
    GameManager& Start()
    {
        GameManager& run = StartOpenField(WithAudio);
        StepSeconds(1);
        return run;
    }

    static VelmoorSentrelAudio& Audio() { return *VelmoorSentrelAudio::Instance(); }
    static int Played(std::string_view clip) { return Audio().GetPlayedCount(clip); }

    // Steps first and asks afterwards, so the seconds are the gap since the previous cue. The
    // result tells whether the cue was accepted.
    bool PlayAfter(float seconds, std::string_view clip, Bus bus, int priority)
    {
        StepSeconds(seconds);
        return Audio().PlayCue({.clip = clip, .bus = bus, .priority = priority});
    }

    // Only fills the mana; the cast itself comes in a later step.
    static void CastNow(HeroUnit& hero) { hero.currentMana = hero.MaxMana(); }
};

TEST_F(AudioTest, FullBusYieldsOnlyToAHigherPriority)
{
    Start();
    // Four cues, spaced far enough apart to be accepted, fill the bus at priority 10.
    for (const char* clip : {"victory", "defeat", "boss_arrive", "warning"})
        EXPECT_TRUE(PlayAfter(0.15f, clip, Bus::Combat, 10)) << clip;
    EXPECT_FALSE(PlayAfter(0.15f, "wave", Bus::Combat, 10));
    // Asked at the same moment as the refused one, with the same clip and one more priority.
    EXPECT_TRUE(PlayAfter(0, "wave", Bus::Combat, 11)) << "a refusal leaves no cooldown behind";
    EXPECT_FALSE(PlayAfter(0.05f, "drop", Bus::Combat, 99)) << "combat cues keep their distance";
    // Still four, so the cue with priority 11 took the place of another voice and wasn't added to
    // them.
    EXPECT_EQ(Audio().ActiveCombatVoices(), 4);
}

TEST_F(AudioTest, CooldownCrossesBusesAndOnlyUrgentSignalsSkipTheirSpacing)
{
    Start();
    EXPECT_TRUE(PlayAfter(0, "wave", Bus::Signal, 3));
    // Refused on another bus, so the cooldown belongs to the clip and not to the bus.
    EXPECT_FALSE(PlayAfter(0.03f, "wave", Bus::UI, 3));
    // A different clip 0.13 seconds after the first is still too close for priority 8, while
    // priority 10 passes at the same moment.
    EXPECT_FALSE(PlayAfter(0.1f, "warning", Bus::Signal, 8));
    EXPECT_TRUE(PlayAfter(0, "boss_arrive", Bus::Signal, 10));
}

TEST_F(AudioTest, MeaningfulInterfaceSoundBeatsAndSilencesTheClick)
{
    Start();
    PlayUiCue(VelmoorUiSound::Trade);
    // Rivals asked for in the same frame: the trade sound wins and the click is dropped, not put
    // off.
    PlayUiCue(VelmoorUiSound::Click);
    StepSeconds(0.12f);
    // 0.12 seconds after the trade sound a click is still silenced. The one further down, after
    // 0.22 seconds, is heard.
    PlayUiCue(VelmoorUiSound::Click);
    StepSeconds(0.1f);
    EXPECT_EQ(Played("ui_trade"), 1);
    EXPECT_EQ(Played("ui_click"), 0);

    PlayUiCue(VelmoorUiSound::Click);
    Step();
    EXPECT_EQ(Played("ui_click"), 1);
}

TEST_F(AudioTest, OneCombatCueWinsEachFrame)
{
    GameManager& run = Start();
    HeroUnit& mage = DeployHero(HeroType::FireMage, {-7, 3});
    HeroUnit& archer = DeployHero(HeroType::PhantomArcher, {-7, -3});
    // Far outside the field, so that what this hero does should not be heard.
    HeroUnit& unseen = DeployHero(HeroType::Vera, {200, 0});
    EnemyUnit& grunt = SpawnDummy({12, 0});
    EnemyUnit& drummer = SpawnDummy({12, 2}, 1e6f, EnemyType::Drummer);
    // Keeps the drummer from acting by itself; its support cast is raised by hand below.
    drummer.SetEnabled(false);

    const auto attack = [&](HeroUnit& hero) { run.BasicAttackResolved.Raise(hero); };
    const auto cast = [&](HeroUnit& hero) { run.ActiveSkillResolved.Raise(hero); };
    const auto hit = [&](CombatDamageKind kind) {
        run.DamageResolved.Raise(grunt, CombatDamageSource::Capture(&mage, kind), 1);
    };
    // Each frame raises rival events together and names the one cue expected. The fourth case
    // raises the mage's cast without an active hit and the bow wins, whereas with such a hit, in
    // the third, the flame storm does. In the first and last the hero out of sight adds nothing.
    const struct
    {
        const char* winner;
        std::function<void()> frame;
    } cases[] = {
        {"attack_bow", [&] { hit(CombatDamageKind::Basic), attack(archer), attack(unseen); }},
        {"support", [&] { attack(archer), run.EnemySupportCast.Raise(drummer, 2); }},
        {"skill_flame_storm", [&] { attack(mage), hit(CombatDamageKind::Active), cast(mage); }},
        {"attack_bow", [&] { cast(mage), attack(archer); }},
        {"impact", [&] { cast(unseen), hit(CombatDamageKind::Basic); }},
    };
    for (const auto& [winner, frame] : cases)
    {
        // Lets the cooldowns of the previous case run out.
        StepSeconds(3);
        const int winnerBefore = Played(winner);
        const int allBefore = Audio().Counters().PlayedCueCount;
        frame();
        Step();
        EXPECT_EQ(Played(winner), winnerBefore + 1) << winner;
        // The winner's own count could rise while a rival also played, so the total has to rise by
        // exactly one as well.
        EXPECT_EQ(Audio().Counters().PlayedCueCount, allBefore + 1) << winner;
    }
}

TEST_F(AudioTest, LastingSkillsSustainAndEnd)
{
    const struct
    {
        HeroType type;
        const char* cast;
        const char* sustain;
        const char* end;
    } cases[] = {
        {HeroType::SwordSoul, "skill_soul", "skill_soul_sustain", "skill_soul_end"},
        {HeroType::IceMage, "skill_frost_nova", "skill_frost_sustain", "skill_frost_end"},
    };
    GameManager& run = Start();
    for (const auto& [type, cast, sustain, end] : cases)
    {
        HeroUnit& hero = DeployHero(type, {0, 0}, 10);
        // Enough health to outlast the skill, so the hero keeps a target.
        SpawnDummy({1, 0}, 1e9f);
        CastNow(hero);
        ASSERT_TRUE(StepUntil([clip = cast] { return Played(clip) == 1; }, 3)) << cast;
        // At the moment the cast is heard, the sustaining sound must not have started.
        EXPECT_EQ(Played(sustain), 0);
        const auto hasEnded = [&hero, clip = end] {
            // Emptied at each check, so the hero can't go straight into another cast while the end
            // is awaited.
            hero.currentMana = 0;
            return Played(clip) > 0;
        };
        EXPECT_TRUE(StepUntil(hasEnded, 15)) << end;
        EXPECT_GT(Played(sustain), 0) << sustain;
        // Takes the hero off the field, so its sounds don't mix with the next case. Selling works
        // on the selection, which therefore has to be set first.
        run.SetSelectedHero(&hero);
        run.SellSelectedHero();
    }
}

TEST_F(AudioTest, PressureWarnsOnceForEachBandItEnters)
{
    Start();
    SetPressureLimit(150);
    // One enemy whose count is changed by hand stands in for a whole crowd.
    EnemyUnit& crowd = SpawnDummy({0, 0});
    const auto warningsAfter = [&](int pressure, float seconds) {
        crowd.countValue = pressure;
        StepSeconds(seconds);
        return Played("warning");
    };
    // 107 of 150 is about 0.713 and stays quiet; 108 is 0.72 and enters the first band.
    EXPECT_EQ(warningsAfter(107, 1), 0);
    EXPECT_EQ(warningsAfter(108, 5), 1);
    EXPECT_EQ(warningsAfter(135, 5), 2) << "exactly 0.9";
    // 0.8 is back below the upper band. Falling gives no warning, but makes the next rise to 140,
    // about 0.93, count as entering again.
    EXPECT_EQ(warningsAfter(120, 1), 2);
    EXPECT_EQ(warningsAfter(140, 1), 2) << "too soon after the last";
    // The pressure hasn't changed since the line before, so the warning that came too soon was
    // held back and not lost.
    EXPECT_EQ(warningsAfter(140, 6), 3);
}

TEST_F(AudioTest, MusicFollowsTheBossThePauseAndTheEnd)
{
    GameManager& run = Start();
    // Gives the music time to reach its full gain, which is compared as a settled value.
    StepSeconds(1);
    EXPECT_EQ(Audio().CurrentMusic(), "battle");
    // 0.4 is the music volume when no usable setting is stored, which gives 0.312 here. The pause
    // lowers it further, to about 0.17.
    EXPECT_FLOAT_EQ(Audio().CurrentMusicGain(), 0.78f * 0.4f);

    run.ToggleBattlePause();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Audio().CurrentMusicGain(), 0.78f * 0.4f * 0.55f);
    run.ToggleBattlePause();

    EnemyUnit& boss = SpawnEnemy(EnemyType::Boss);
    Step(2);
    EXPECT_EQ(Audio().CurrentMusic(), "boss");
    EXPECT_EQ(Played("boss_arrive"), 1);

    Kill(boss);
    StepSeconds(2);
    EXPECT_EQ(Played("victory"), 1);
    // The battle's end silences the music and doesn't go back to the battle track.
    EXPECT_EQ(Audio().CurrentMusicGain(), 0.0f);
}

TEST_F(AudioTest, RetriesAndReturnsToTheMenuLeakNoSubscription)
{
    // An empty scene is enough, since only the change of scene matters here.
    files.Put("Assets/Scenes/MainMenu.json", "{}");
    Start();
    // The same audio object has to live through the restarts and scene changes below, so it is
    // followed by handle and the listener counts are taken once as a baseline.
    const Handle<VelmoorSentrelAudio> manager = Audio();
    const size_t sceneListeners = World::Get().SceneLoaded.SubscriberCount();
    const size_t damageListeners = Battle().DamageResolved.SubscriberCount();
    for (int retry = 0; retry < 3; ++retry)
    {
        HeroUnit& saint = DeployHero(HeroType::SwordSaint, {0, 0});
        SpawnDummy({1, 0});
        CastNow(saint);
        ASSERT_TRUE(StepUntil([&] { return saint.IsCastingBladeStorm(); }, 3));
        EXPECT_EQ(saint.BladeStormEnded.SubscriberCount(), 1u);
        // The first round lets the storm finish, which must release its subscription. The later
        // ones restart in the middle of it, where the normal end never comes.
        if (retry == 0)
        {
            ASSERT_TRUE(StepUntil([&] { return !saint.IsCastingBladeStorm(); }, 5));
            EXPECT_EQ(saint.BladeStormEnded.SubscriberCount(), 0u);
        }

        Battle().RestartGame();
        Step(2);
        // The restart brings a new game manager, and the audio has to move its subscriptions to it
        // without adding to their number.
        EXPECT_EQ(manager->ObservedGameManager(), &Battle());
        EXPECT_EQ(Battle().DamageResolved.SubscriberCount(), damageListeners);
        EXPECT_EQ(World::Get().SceneLoaded.SubscriberCount(), sceneListeners);
    }

    World::Get().LoadScene(MainMenuScene);
    Step(2);
    // Without a battle there is nothing to observe. Coming back must subscribe once and not on top
    // of what was there.
    EXPECT_EQ(manager->ObservedGameManager(), nullptr);
    EXPECT_EQ(manager->CurrentMusic(), "menu");
    World::Get().LoadScene(BattleScene);
    Step(2);
    ASSERT_EQ(manager->ObservedGameManager(), &Battle());
    EXPECT_EQ(manager->CurrentMusic(), "battle");
    EXPECT_EQ(Battle().DamageResolved.SubscriberCount(), damageListeners);
    EXPECT_EQ(World::Get().SceneLoaded.SubscriberCount(), sceneListeners);

    manager->Object().Destroy();
    Step();
    // One fewer than the baseline: the audio's own listener is gone and the others remain.
    EXPECT_EQ(Battle().DamageResolved.SubscriberCount(), damageListeners - 1);
    EXPECT_EQ(Battle().Artifacts().SegmentResolved.SubscriberCount(), 0u);
}

TEST_F(AudioTest, LostFocusMissingClipsAndDamagedLevelsDoNoHarm)
{
    files.Remove("Audio/Velmoor/drop.sound");
    platform.batchMode = false;
    // Stored before Start, so the audio meets the damaged value on starting up. Not a number must
    // not spread into the gains; the volume falls back to 0.4.
    Settings::Get().SetFloat(AudioLevels::MusicVolumeKey, std::nanf(""));
    Start();
    EXPECT_EQ(VelmoorSentrelAudio::MusicVolume(), 0.4f);

    EXPECT_FALSE(PlayAfter(0, "drop", Bus::Signal, 4));
    // A missing track leaves the current one playing. This is the second request for the clip, yet
    // it is reported once.
    Audio().SetMusic("drop");
    EXPECT_EQ(Audio().CurrentMusic(), "battle");
    EXPECT_EQ(log.Count("[VelmoorAudio] Missing audio resource: Audio/Velmoor/drop"), 1u);

    platform.focused = false;
    // Without focus even a high priority is refused, and the music is silent too.
    EXPECT_FALSE(PlayAfter(0.1f, "wave", Bus::Signal, 20));
    EXPECT_EQ(Audio().CurrentMusicGain(), 0.0f);
}

TEST_F(AudioTest, ADenseFightStaysClearOfFullScale)
{
    /// Where the mixer starts to bend loud sums, and so to distort them.
    constexpr float SaturationKnee = 0.75f;
    constexpr int Heroes = 9;
    constexpr int Enemies = 30;
    constexpr int Seconds = 12;
    constexpr int FramesBetweenCasts = 90;

    Mixer::Get().ConnectDevice();
    Start();
    std::vector<HeroUnit*> heroes;
    for (int index = 0; index < Heroes; ++index)
    {
        // Two rows, five heroes above and four below, 2 units apart from x = -9 to -1.
        const Vec2 slot{-9.0f + 2.0f * static_cast<float>(index % 5), index < 5 ? 1.0f : -1.0f};
        heroes.push_back(&DeployHero(AllHeroTypes[index], slot, 5));
    }
    for (int index = 0; index < Enemies; ++index)
    {
        // Spread from x = -9 to 8.4 in alternating rows. Indexes 0, 7, 14, 21 and 28 are drummers,
        // so support sounds join the fight.
        const Vec2 place{-9.0f + 0.6f * static_cast<float>(index), index % 2 == 0 ? 3.0f : -3.0f};
        SpawnDummy(place, 1e9f, index % 7 == 0 ? EnemyType::Drummer : EnemyType::Grunt);
    }

    float peak = 0.0f;
    // Holds the samples of one frame, so each step is followed by exactly the sound that belongs
    // to it.
    std::vector<StereoSample> heard(static_cast<size_t>(SoundSampleRate * FrameTime));
    for (int frame = 0; frame < Seconds * 60; ++frame)
    {
        // Refills all heroes together, the loudest case: 720 frames with a refill each 90 make
        // eight rounds. The projection turns the stored pointers into the references that CastNow
        // takes.
        if (frame % FramesBetweenCasts == 0)
            std::ranges::for_each(heroes, CastNow, [](HeroUnit* hero) -> HeroUnit& { return *hero; });
        Step();
        Mixer::Get().Mix(heard);
        for (const StereoSample& sample : heard)
            peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    }

    EXPECT_GT(Audio().Counters().ActiveSkillCuesPlayed, Heroes) << "more than one round of skills";
    EXPECT_GT(Audio().Counters().SuppressedCueCount, 0) << "more was asked for than could play";
    // Silence would pass the upper limit, so something must have been heard.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, SaturationKnee);
}

} // namespace
} // namespace Keepstone
