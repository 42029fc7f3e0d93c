/*
 * Loads the balance configuration and its early-growth trial, then damages them in two ways.
 * Broken text takes the place of a shipped file to test parsing, the result of loading and the log
 * line, while a change to a loaded record tests a single validation rule. A replaced file stays in
 * place until the test ends, so later loads in the same test see it too. The two kinds of failure
 * differ: a faulty balance file yields no configuration and an error, a faulty trial yields only a
 * warning and a configuration without a trial.
 */
#include "Core/Balance/VelmoorSentrelBalanceConfig.h"
#include "Core/ConfigFiles.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Keepstone
{
namespace
{

using Config = VelmoorSentrelBalanceConfig;
using Trial = EarlyGrowthTrialConfig;
using BalanceFile = ConfigFileTest;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

// JSON has no notation for infinity, so the rule that delays are finite is tested on a record and
// not through a file.
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Returns a reference into the config, so a case can edit the entry in place. The type must exist
// and be spelled exactly as in the file, because the search result is dereferenced unchecked.
EnemyBalanceEntry& Enemy(Config& config, std::string_view type)
{
    return *std::ranges::find(config.enemies, type, &EnemyBalanceEntry::type);
}

TEST_F(BalanceFile, TheShippedRunLoadsWithItsTrial)
{
    const Config config = Config::Load().value();
    EXPECT_TRUE(config.IsEarlyGrowthTrialEnabled());
    EXPECT_EQ(log.Count("[GrowthTrial] Enabled " + config.earlyGrowthTrial->trialVersion + ": W1-10"), 1u);
    // The summary has to be the last line, after the message about the trial, because it reports
    // which trial was attached.
    EXPECT_THAT(log.Lines().back().text, EndsWith(": 25 waves, seed 20260831; early-growth trial " +
                                                  config.earlyGrowthTrial->trialVersion + "."));
}

TEST_F(BalanceFile, AFaultyFileGivesOneErrorAndNoConfiguration)
{
    log.ExpectError("[Balance]");
    ExpectRefusal<Config>(std::nullopt, LogLevel::Error, StartsWith("[Balance] Missing Resources/Balance/"));
    // Absent keys keep their defaults, so the missing heroGrowth passes and the first complaint is
    // about the enemies. Writing null has another effect, as the next test shows.
    ExpectRefusal<Config>(R"({"balanceVersion": "x"})", LogLevel::Error,
                          EndsWith("is invalid: one entry for every defined enemy type is required"));
    // Numbers that do not fit their field count as parse errors: 3e9 is too large for an int and
    // 1e39 for a float.
    for (const char* text :
         {"", "{", "[]", R"({"initialGold": 3e9})", R"({"enemies": [{"baseHealth": 1e39}]})", R"({"waves": 3})"})
        ExpectRefusal<Config>(text, LogLevel::Error, EndsWith("is invalid: configuration could not be parsed"));
}

TEST_F(BalanceFile, ARecordWrittenAsNullIsMissingAndFailsItsRule)
{
    struct Case
    {
        const char* pointer;
        const char* error;
    };
    // Pointers count from zero but messages from one, so /waves/4 is reported as wave 5 and
    // /finalWave/segments/1 as segment 2.
    const Case cases[] = {
        {"/balanceVersion", "balanceVersion is empty"},
        {"/heroGrowth", "heroGrowth is missing or invalid"},
        {"/enemies", "one entry for every defined enemy type is required"},
        {"/enemies/3", "an enemy entry is missing, duplicated, or invalid"},
        {"/waves", "exactly 25 waves are required"},
        {"/waves/4/groups", "wave 5 is missing or out of order"},
        {"/boss", "boss settings are missing or invalid"},
        {"/finalWave", "finalWave settings are missing"},
        {"/finalWave/segments", "finalWave.segments is empty"},
        {"/finalWave/segments/1", "finalWave segment 2 is invalid"},
        {"/miniBossStage", "miniBossStage is missing or invalid"},
        {"/miniBossStage/bossName", "miniBossStage is missing or invalid"},
        {"/miniBossStage/spriteResource", "miniBossStage is missing or invalid"},
        {"/miniBossStage/reinforcements", "miniBossStage is missing or invalid"},
        {"/goldStages", "exactly three gold stages after waves 5, 10 and 20 are required"},
    };
    log.ExpectError("[Balance]");
    // The shipped text must be read before the first replacement, since the loop overwrites that
    // file.
    const Json shipped = *ParseJson(resources.LoadText(Config::ResourcePath).value());
    for (const auto& [pointer, error] : cases)
    {
        // A fresh copy for each case keeps the damage to one value; otherwise an earlier null
        // would be reported again.
        Json edited = shipped;
        edited[Json::json_pointer(pointer)] = nullptr;
        ExpectRefusal<Config>(edited.dump(), LogLevel::Error, EndsWith(std::string("is invalid: ") + error));
    }

    // An empty list of reinforcements is allowed, unlike null in the same place.
    Json emptyReinforcements = shipped;
    emptyReinforcements["miniBossStage"]["reinforcements"] = Json::array();
    Replace(Config::ResourcePath, emptyReinforcements.dump());
    EXPECT_TRUE(Config::Load());
}

// Each case changes a copy of the shipped record, and the first broken rule gives the message: "no
// version" also clears the waves, yet only the version is named. The changes are plain function
// pointers, so their lambdas cannot capture. In "touching segments" five spawns from 0 with a gap
// of 2 end at 8, so a second segment at 8 overlaps while one at 8.5 does not. A wave may hold
// 100000 enemies; the two groups of "a horde" add up to 4 billion, which would overflow an int if
// summed carelessly.
TEST_F(BalanceFile, EachRuleNamesItsProblem)
{
    // clang-format off
    ExpectVerdicts(Config::Load().value(), {
        {"no version", [](Config& c) { c.balanceVersion = ""; c.waves.clear(); }, "balanceVersion is empty"},
        {"shrinking prices", [](Config& c) { c.heroGrowth.upgradeCostRatio = 0.5f; }, "heroGrowth is missing"},
        {"shrinking health", [](Config& c) { c.waveHealthScale = 0.9f; }, "waveHealthScale must"},
        {"negative floor", [](Config& c) { c.minimumRegularSpawnInterval = -1; }, "minimumRegularSpawnInterval must"},
        {"nine enemies", [](Config& c) { c.enemies.emplace_back(); }, "one entry for every"},
        {"two grunts", [](Config& c) { Enemy(c, "Tank").type = "grunt"; }, "an enemy entry is"},
        {"standing enemy", [](Config& c) { Enemy(c, "Tank").moveSpeed = 0; }, "an enemy entry is"},
        {"no anchors", [](Config& c) { Enemy(c, "Grunt").healthAnchors = {}; }, ""},
        {"one anchor", [](Config& c) { Enemy(c, "Tank").healthAnchors = {{1, 9}}; }, "Tank: health anchors must cover"},
        {"repeated anchor", [](Config& c) { Enemy(c, "Tank").healthAnchors = {{1, 9}, {1, 9}, {25, 9}}; },
         "Tank: health anchors must be finite"},
        {"falling anchors", [](Config& c) { Enemy(c, "Tank").healthAnchors = {{1, 9}, {25, 8}}; },
         "Tank: health anchors must be finite"},
        {"weightless grunt", [](Config& c) { Enemy(c, "Grunt").pressure = 0; }, ""},
        {"supporting grunt", [](Config& c) { Enemy(c, "Grunt").supportRadius = 1; }, "Grunt: support values"},
        {"weightless drummer", [](Config& c) { Enemy(c, "Drummer").pressure = 0; }, "Drummer: support values"},
        {"drummer without anchors", [](Config& c) { Enemy(c, "Drummer").healthAnchors = {}; }, "Drummer: support"},
        {"overlapping drums", [](Config& c) { Enemy(c, "Drummer").supportDuration = 299; }, "Drummer: support"},
        {"idle shaman", [](Config& c) { Enemy(c, "Shaman").supportHealFraction = 0; }, "Shaman: support"},
        {"cramped warlord", [](Config& c) { Enemy(c, "Warlord").summonAliveLimit = 0; }, "Warlord: support"},
        {"24 waves", [](Config& c) { c.waves.pop_back(); }, "exactly 25 waves"},
        {"swapped waves", [](Config& c) { std::swap(c.waves[2], c.waves[3]); }, "wave 3 is missing or out of order"},
        {"unknown type", [](Config& c) { c.waves[6].groups[0].type = "Dragon"; }, "wave 7 has an invalid spawn group"},
        {"the largest wave", [](Config& c) { c.waves[0].groups = {{"Grunt", 100000, 1}}; }, ""},
        {"a horde", [](Config& c) { c.waves[0].groups.assign(2, {"Grunt", 2000000000, 1}); }, "wave 1 has an invalid"},
        {"escorted boss", [](Config& c) { c.waves[24].groups.push_back({"Elite", 1, 1}); }, "wave 25 must contain"},
        {"equal phases", [](Config& c) { c.boss = {0.4f, 0.4f}; }, "boss settings are"},
        {"no boss time", [](Config& c) { c.finalWave.timeLimitSeconds = 0; }, "finalWave timing values"},
        {"no segments", [](Config& c) { c.finalWave.segments = {}; }, "finalWave.segments is empty"},
        {"touching segments", [](Config& c) { c.finalWave.segments = {{0, 2, 5}, {8, 1, 1}}; },
         "finalWave segment 2 overlaps"},
        {"close segments", [](Config& c) { c.finalWave.segments = {{0, 2, 5}, {8.5f, 1, 1}}; }, ""},
        {"endless segments", [](Config& c) { c.finalWave.segments = {{0, 1, 60000}, {1e6f, 1, 60000}}; },
         "finalWave segment 2 is invalid"},
        {"early mini boss", [](Config& c) { c.miniBossStage.afterWave = 14; }, "miniBossStage is"},
        {"nameless mini boss", [](Config& c) { c.miniBossStage.bossName = " \u3000"; }, "miniBossStage is"},
        {"crushing mini boss", [](Config& c) { c.miniBossStage.timeoutPressureBonus = 2147483647; }, "miniBossStage"},
        {"boss reinforcement", [](Config& c) { c.miniBossStage.reinforcements = {{"Boss", 1, 1}}; }, "miniBossStage"},
        {"mini horde", [](Config& c) { c.miniBossStage.reinforcements = {{"Tank", 100001, 1}}; }, "miniBossStage"},
        {"two gold stages", [](Config& c) { c.goldStages.pop_back(); }, "exactly three gold stages"},
        {"shuffled gold stages", [](Config& c) { c.goldStages = {{20}, {5}, {10}}; }, ""},
        {"repeated gold stage", [](Config& c) { c.goldStages = {{5}, {5}, {20}}; }, "gold stage after wave 10 is"},
        {"no scoring time", [](Config& c) { c.goldStages = {{5}, {10}, {20, 5, 0}}; }, "gold stage after wave 20 is"},
    });
    // clang-format on
}

TEST_F(BalanceFile, AFaultyTrialGivesOneWarningAndTheBaseline)
{
    // Matches the start and the end of one log line, so the wording between them may change
    // freely.
    const auto line = [](const std::string& start) {
        return AllOf(StartsWith("[GrowthTrial] " + start), EndsWith("; using the complete baseline."));
    };
    ExpectRefusal<Trial>(std::nullopt, LogLevel::Warning, line("Missing Balance/"));
    ExpectRefusal<Trial>("", LogLevel::Warning, line("Invalid configuration: configuration could not be parsed"));
    // The trial must be enabled here, because a disabled one is accepted without validation.
    ExpectRefusal<Trial>(R"({"enabled": true})", LogLevel::Warning, line("Invalid configuration: trialVersion and"));
    // Parsing comes before the check for enabled, so an oversized number is refused even in a
    // trial that is not switched on.
    ExpectRefusal<Trial>(R"({"recruitHeroCost": 3e9})", LogLevel::Warning, line("Could not parse Balance/"));
    // The last faulty text is still in place, so the balance loads without a trial instead of
    // failing with it.
    EXPECT_FALSE(Config::Load().value().earlyGrowthTrial);
}

TEST_F(BalanceFile, ADisabledTrialIsAttachedUnvalidatedAndChangesNothing)
{
    // The text does not set enabled, which leaves the trial off. It also lacks the version and
    // waves that an enabled trial needs, so a successful load proves that validation was skipped.
    Replace(Trial::ResourcePath, R"({"chargeSynthesizedUpgrades": true})");
    const Config config = Config::Load().value();
    EXPECT_TRUE(config.earlyGrowthTrial);
    // The trial's own flag is true, but the config must report false while the trial is disabled.
    EXPECT_FALSE(config.ChargeSynthesizedUpgrades());
    EXPECT_EQ(config.CreateWaveDefinitions().size(), 25u);
    EXPECT_EQ(log.Count("[GrowthTrial] Disabled; using the complete baseline."), 1u);
    EXPECT_THAT(log.Lines().back().text, EndsWith("early-growth trial disabled (baseline)."));
}

// The shipped trial has to be enabled and valid for these cases to mean anything, as each starts
// from a copy of it. The overrides are compared as a set: "RUNNER" before "grunt" passes, while
// two grunts fail although their number is right. Waves are named by number, so index 6 is trial
// wave 7. The limit of 100000 enemies holds here too, which is why the horde has 100001.
TEST_F(BalanceFile, EachTrialRuleNamesItsProblem)
{
    // clang-format off
    ExpectVerdicts(Trial::Load().value(), {
        {"free recruits", [](Trial& t) { t.recruitHeroCost = 0; }, "trialVersion and a positive"},
        {"nine waves", [](Trial& t) { t.waves.pop_back(); }, "exactly ten trial waves"},
        {"empty wave", [](Trial& t) { t.waves[2].groups = {}; }, "trial wave 3 is missing or out of order"},
        {"support goblin", [](Trial& t) { t.waves[6].groups[0].type = "shaman"; }, "trial wave 7 contains an invalid"},
        {"endless delay", [](Trial& t) { t.waves[0].groups[0].preDelay = Infinity; }, "trial wave 1 contains"},
        {"a horde", [](Trial& t) { t.waves[0].groups[0].count = 100001; }, "trial wave 1 contains"},
        {"one override", [](Trial& t) { t.enemyOverrides.pop_back(); }, "exactly Grunt and Runner"},
        {"any case and order", [](Trial& t) { t.enemyOverrides = {{"RUNNER", 1, 0}, {"grunt", 1, 0}}; }, ""},
        {"two grunts", [](Trial& t) { t.enemyOverrides.assign(2, {"Grunt", 1, 0}); }, "enemy overrides must"},
        {"no health", [](Trial& t) { t.enemyOverrides[1].baseHealth = 0; }, "enemy overrides must"},
    });
    // clang-format on
}

} // namespace
} // namespace Keepstone
