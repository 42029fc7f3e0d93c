// Each baked resource in turn removed, emptied and cut to half its length, and each folder of them removed whole, the
// resource folder itself included, with the game started on the menu, taken into the battle, played for a short while
// and then made to stage a fight of every hero, item and enemy. The game must fall back or say what is wrong; a crash,
// a thrown exception or a hang fails. Each case adds one line to PROVE_CONTENT_REPORT: the file or folder (a folder
// ends in "/", the whole resource folder is "./"), the damage, how far the game got (and whether it ever asked for the
// damaged files), what it said (its first error, else its first warning, else nothing) and the line it said most
// often with its count, when that is more than once. tools/prove runs each case in a process of its own.
#include "App/GameSetup.h"
#include "Engine/Widgets/TextLabel.h"
#include "Game/Run/GameManager.h"
#include "Support/EngineTest.h"
#include "UI/Menu/VelmoorSentrelMainMenu.h"
#include "autoplay/Autoplayer.h"
#include "driver/Staging.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace Keepstone
{
namespace
{

enum class Damage
{
    Removed,
    Emptied,
    Halved,
    /// Of a folder: every file below it.
    FolderRemoved,
};

/// Of the run's clock: the first waves, a few recruits and their first skills.
constexpr float PlayedSeconds = 150.0f;

/// Of the staged fight after the run: high enough for every skill, and long enough for each hero to cast its own, drawn
/// now and then.
constexpr int StagedHeroLevel = 10;
constexpr int StagedFrames = 300;
constexpr float StagedFrameTime = 0.1f;

constexpr std::string_view DamageNames[] = {"removed", "emptied", "halved", "removed"};

struct Case
{
    /// Relative to the resource folder; a folder ends in "/", and the resource folder itself is "./".
    std::string file;
    Damage damage;
};

/// What the list of cases shows of each, and what tools/prove reads from it: the file or folder, a tab and the damage.
void PrintTo(const Case& damaged, std::ostream* out)
{
    *out << damaged.file << '\t' << DamageNames[int(damaged.damage)];
}

std::vector<Case> Cases()
{
    namespace fs = std::filesystem;
    const fs::path root = ResourceFolder::DefaultPath();
    std::vector<std::string> files, folders;
    if (fs::is_directory(root))
    {
        folders.push_back("./");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        {
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file())
                files.push_back(name);
            else if (entry.is_directory())
                folders.push_back(name + "/");
        }
    }
    std::ranges::sort(files);
    std::ranges::sort(folders);
    std::vector<Case> cases;
    for (const std::string& file : files)
    {
        for (const Damage damage : {Damage::Removed, Damage::Emptied, Damage::Halved})
            cases.push_back({file, damage});
    }
    for (const std::string& folder : folders)
        cases.push_back({folder, Damage::FolderRemoved});
    return cases;
}

/// The files below a folder of the shipped resources, by their names there.
std::vector<std::string> FilesBelow(const std::string& folder)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ResourceFolder::DefaultPath()).lexically_normal();
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator((root / folder).lexically_normal()))
    {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    return files;
}

class MissingContent : public EngineTest, public testing::WithParamInterface<Case>
{
protected:
    void Damage()
    {
        const Case& damaged = GetParam();
        if (damaged.damage == Damage::FolderRemoved)
        {
            damagedFiles = FilesBelow(damaged.file);
            for (const std::string& file : damagedFiles)
                files.Remove(file);
            return;
        }
        damagedFiles = {damaged.file};
        if (damaged.damage == Damage::Removed)
            return files.Remove(damaged.file);
        std::string bytes = ResourceFolder(ResourceFolder::DefaultPath()).Read(damaged.file).value();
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

    /// The line said most often, with its count; nothing when no line was said twice.
    std::string MostRepeated() const
    {
        std::map<std::string_view, int> counts;
        for (const TestLog::Line& line : log.Lines())
        {
            if (line.level == LogLevel::Error || line.level == LogLevel::Warning)
                ++counts[line.text];
        }
        const auto most = std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; });
        if (most == counts.end() || most->second < 2)
            return "";
        return fmt::format("{}x {}", most->second, most->first.substr(0, most->first.find('\n')));
    }

    /// Much of what one short run leaves out: every hero at a high level, wearing all the equipment between them, and
    /// every kind of enemy standing before them, for long enough that the skills are cast.
    void Stage()
    {
        Staging::HoldWaves();
        // The final boss is left out: its phases are a run's, and they are told in warnings.
        for (size_t index = 0; index < AllEnemyTypes.size(); ++index)
        {
            if (AllEnemyTypes[index] != EnemyType::Boss)
                Staging::SpawnDummy(DirectionOf(40.0f * static_cast<float>(index)) * 0.8f, 1e6f, AllEnemyTypes[index]);
        }
        std::vector<HeroUnit*> heroes;
        for (size_t index = 0; index < AllHeroTypes.size(); ++index)
        {
            const Vec2 place = DirectionOf(40.0f * static_cast<float>(index)) * 2.5f;
            heroes.push_back(&Staging::DeployHero(AllHeroTypes[index], place, StagedHeroLevel));
        }
        std::vector<std::string> equipment;
        for (const EquipmentDefinitionPtr& item : Staging::Battle().ShopEquipment())
            equipment.push_back(item->equipmentId);
        for (const SynthesisRecipePtr& recipe : Staging::Battle().SynthesisRecipes())
            equipment.push_back(recipe->result->equipmentId);
        // Each hero takes what it has room for and accepts of its share; the rest stays in the shop.
        for (size_t index = 0; index < equipment.size(); ++index)
        {
            HeroUnit& hero = *heroes[index % heroes.size()];
            if (hero.Equip(Staging::Equipment(equipment[index])))
                hero.RecalculateStats();
        }
        Staging::Battle().RefreshEquipmentAuras();
        for (int frame = 0; frame < StagedFrames; ++frame)
        {
            Step(1, StagedFrameTime);
            if (frame % 10 == 0)
                StepAndDraw();
        }
    }

    std::vector<std::string> damagedFiles;

    /// How far the game got, and whether it asked for any of the damaged files on the way.
    std::string HowFar(std::string_view reached) const
    {
        const bool read =
            std::ranges::any_of(damagedFiles, [&](const std::string& file) { return files.WasRead(file); });
        return fmt::format("{}{}", reached, read ? "" : ", never read");
    }

    void Report(std::string_view reached)
    {
        const std::string said = WhatWasSaid();
        if (const char* path = std::getenv("PROVE_CONTENT_REPORT"))
        {
            std::ofstream(path, std::ios::app) << GetParam().file << '\t' << DamageNames[int(GetParam().damage)] << '\t'
                                               << HowFar(reached) << '\t' << said << '\t' << MostRepeated() << '\n';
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
    {
        const TextLabel* status = menu->StatusLabel.Get();
        const std::string shown = status != nullptr ? status->Text() : "";
        return Report(shown.empty() ? "menu, no battle, no status" : fmt::format("menu, no battle, status {}", shown));
    }
    Draw(60);
    if (World::Get().FindFirst<GameManager>() == nullptr)
        return Report("battle without a run");
    // The expert recruits, equips and crafts early, so that much of the content is reached in a short run.
    Autoplayer player(*this, {.strategy = "expert", .seed = 1, .speed = 4, .framesPerSecond = 30});
    player.PlayUntil([](const GameManager& run) { return run.GameOver() || run.Elapsed() > PlayedSeconds; });
    if (World::Get().FindFirst<GameManager>()->GameOver())
        return Report("played, the run ended");
    Stage();
    Report("played");
}

INSTANTIATE_TEST_SUITE_P(Resources, MissingContent, testing::ValuesIn(Cases()), [](const auto& damaged) {
    std::string name = fmt::format("{}_{}", damaged.param.file, DamageNames[int(damaged.param.damage)]);
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace Keepstone
