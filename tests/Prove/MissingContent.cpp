// Each baked resource in turn removed, emptied and cut to half its length, with the game started on the menu, taken
// into the battle and played for a short while. The game must fall back or say what is wrong; a crash, a thrown
// exception or a hang fails. Each case adds one line to PROVE_CONTENT_REPORT: the file, the damage and what the game
// said, its first error, else its first warning, else nothing.
//
// PROVE_CONTENT_SHARD and PROVE_CONTENT_SHARDS (0 of 1) take every so-many-th file.
#include "App/GameSetup.h"
#include "Game/Run/GameManager.h"
#include "Support/EngineTest.h"
#include "UI/Menu/VelmoorSentrelMainMenu.h"
#include "autoplay/Autoplayer.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Keepstone
{
namespace
{

enum class Damage
{
    Removed,
    Emptied,
    Halved,
};

/// Of the run's clock: the first waves, a few recruits and their first skills.
constexpr float PlayedSeconds = 150.0f;

constexpr std::string_view DamageNames[] = {"removed", "emptied", "halved"};

struct Case
{
    std::string file;
    Damage damage;
};

int Setting(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

std::vector<Case> Cases()
{
    namespace fs = std::filesystem;
    const fs::path root = ResourceFolder::DefaultPath();
    std::vector<std::string> files;
    if (fs::is_directory(root))
    {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        {
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::ranges::sort(files);
    const int shard = Setting("PROVE_CONTENT_SHARD", 0), shards = std::max(1, Setting("PROVE_CONTENT_SHARDS", 1));
    std::vector<Case> cases;
    for (size_t index = 0; index < files.size(); ++index)
    {
        if (static_cast<int>(index % static_cast<size_t>(shards)) != shard)
            continue;
        for (const Damage damage : {Damage::Removed, Damage::Emptied, Damage::Halved})
            cases.push_back({files[index], damage});
    }
    return cases;
}

class MissingContent : public EngineTest, public testing::WithParamInterface<Case>
{
protected:
    void Damage()
    {
        const Case& damaged = GetParam();
        if (damaged.damage == Damage::Removed)
            return files.Remove(damaged.file);
        std::string bytes = files.Read(damaged.file).value();
        bytes.resize(damaged.damage == Damage::Emptied ? 0 : bytes.size() / 2);
        files.Put(damaged.file, std::move(bytes));
    }

    /// Drawn, so that what only drawing loads is loaded too.
    void Draw(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            StepAndDraw();
    }

    /// The first error, else the first warning, else nothing.
    std::string WhatWasSaid() const
    {
        for (const LogLevel level : {LogLevel::Error, LogLevel::Warning})
        {
            for (const TestLog::Line& line : log.Lines())
            {
                if (line.level == level)
                    return fmt::format("{}: {}", level == LogLevel::Error ? "error" : "warning",
                                       line.text.substr(0, line.text.find('\n')));
            }
        }
        return "nothing said";
    }

    void Report(std::string_view reached)
    {
        const std::string said = WhatWasSaid();
        if (const char* path = std::getenv("PROVE_CONTENT_REPORT"))
        {
            std::ofstream(path, std::ios::app) << GetParam().file << '\t' << DamageNames[int(GetParam().damage)] << '\t'
                                               << reached << '\t' << said << '\n';
        }
        // Whatever was logged has been recorded: here an error is an answer, not a failure.
        if (said.starts_with("error"))
            log.ExpectError("");
    }
};

TEST_P(MissingContent, FallsBackOrSaysWhatIsWrong)
{
    Damage();
    SetUpGame(runtime);
    if (!runtime.Start(MainMenuScene))
        return Report("no menu");
    Draw(30);
    auto* menu = World::Get().FindFirst<VelmoorSentrelMainMenu>();
    if (menu == nullptr)
        return Report("menu without its interface");
    menu->StartGame();
    for (int frame = 0; frame < 60 && World::Get().ScenePath() != BattleScene; ++frame)
        Step();
    if (World::Get().ScenePath() != BattleScene)
        return Report("menu, no battle");
    Draw(60);
    if (World::Get().FindFirst<GameManager>() == nullptr)
        return Report("battle without a run");
    // The expert recruits, equips and crafts early, so that much of the content is reached in a short run.
    Autoplayer player(*this, {.strategy = "expert", .seed = 1, .speed = 4, .framesPerSecond = 30});
    player.PlayUntil([](const GameManager& run) { return run.GameOver() || run.Elapsed() > PlayedSeconds; });
    Report("played");
}

INSTANTIATE_TEST_SUITE_P(Resources, MissingContent, testing::ValuesIn(Cases()), [](const auto& damaged) {
    std::string name = fmt::format("{}_{}", damaged.param.file, DamageNames[int(damaged.param.damage)]);
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace Keepstone
