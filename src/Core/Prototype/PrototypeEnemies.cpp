/*
 * Supplies the built-in enemies, the waves that send them and the gold stage. Enemies come from a
 * constant table searched by type, and the caller gets a copy; waves are written out anew on each
 * call. The two are tied only by EnemyType: a wave names a type, a count and a pace, while health,
 * speed and reward sit in the enemy's row.
 */
#include "Core/Prototype/PrototypeDatabase.h"

#include <algorithm>

namespace Keepstone::PrototypeDatabase
{

EnemyDefinitionPtr CreateEnemy(EnemyType type)
{
    // Lookup goes by enemyType, so the order of the rows is free, but each type needs its own row:
    // a second one would never be found. Fields that a row leaves out keep the defaults of
    // EnemyDefinition, as color does for Drummer, Shaman and Warlord. Designators must follow the
    // order of the fields in that struct.
    static const EnemyDefinition Enemies[] = {
        {
            .enemyName = "哥布林步兵",
            .enemyType = EnemyType::Grunt,
            .maxHealth = 40.0f,
            .moveSpeed = 1.2f,
            .goldReward = 2,
            .countValue = 1,
            .color = {0.9f, 0.2f, 0.2f, 1.0f},
        },
        {
            .enemyName = "哥布林狼骑兵",
            .enemyType = EnemyType::Runner,
            .maxHealth = 25.0f,
            .moveSpeed = 2.6f,
            .goldReward = 1,
            .countValue = 1,
            .color = {1.0f, 0.8f, 0.2f, 1.0f},
        },
        {
            .enemyName = "哥布林盾卫",
            .enemyType = EnemyType::Tank,
            .maxHealth = 120.0f,
            .moveSpeed = 0.8f,
            .goldReward = 4,
            .countValue = 2,
            .color = {0.5f, 0.4f, 0.3f, 1.0f},
        },
        {
            .enemyName = "哥布林法师",
            .enemyType = EnemyType::Elite,
            .maxHealth = 500.0f,
            .moveSpeed = 1.2f,
            .goldReward = 30,
            .countValue = 2,
            .color = {1.0f, 0.3f, 0.8f, 1.0f},
        },
        {
            .enemyName = "哥布林王",
            .enemyType = EnemyType::Boss,
            .maxHealth = 3000.0f,
            .moveSpeed = 0.8f,
            .goldReward = 100,
            .countValue = 5,
            .color = {0.8f, 0.1f, 0.1f, 1.0f},
        },
        {
            .enemyName = "哥布林战鼓手",
            .enemyType = EnemyType::Drummer,
            .maxHealth = 45.0f,
            .moveSpeed = 1.1f,
            .goldReward = 2,
            .countValue = 1,
            .loopHealthMultiplier = 1.08f,
            .supportRadius = 4.0f,
            .supportCooldown = 8.0f,
            .supportDuration = 3.0f,
            .supportSpeedBonus = 0.2f,
            .supportTargetLimit = 6,
        },
        {
            .enemyName = "哥布林萨满",
            .enemyType = EnemyType::Shaman,
            .maxHealth = 60.0f,
            .moveSpeed = 1.0f,
            .goldReward = 3,
            .countValue = 1,
            .loopHealthMultiplier = 1.08f,
            .supportRadius = 4.0f,
            .supportCooldown = 9.0f,
            .supportHealFraction = 0.08f,
            .supportTargetLimit = 3,
        },
        {
            .enemyName = "哥布林督军",
            .enemyType = EnemyType::Warlord,
            .maxHealth = 805.0f,
            .moveSpeed = 0.9f,
            .goldReward = 35,
            .countValue = 4,
            .loopHealthMultiplier = 1.08f,
            .loopHealthCapMultiplier = 2.2f,
            .supportCooldown = 10.0f,
            .summonCastLimit = 2,
            .summonCount = 2,
            .summonAliveLimit = 4,
        },
    };

    const auto* const enemy = std::ranges::find(Enemies, type, &EnemyDefinition::enemyType);
    // Both cases allocate a new record, so changes by the caller do not reach the table. A type
    // without a row still gets an enemy, never null, that carries the requested type.
    return std::make_shared<EnemyDefinition>(enemy != std::end(Enemies) ? *enemy : EnemyDefinition{.enemyType = type});
}

// A wave may hold several groups: the second has 8 Grunt at 0.95 seconds and 4 Runner at 1.2. Only
// the last row sets the final flag, and it is also the one with no intermission.
std::vector<WaveDefinition> CreatePrototypeWaves()
{
    using enum EnemyType;

    // Name, groups of {type, count, seconds between spawns}, intermission, final wave.
    return {
        {"第 1 波", {{Grunt, 10, 1.1f}}, 4.0f, false},
        {"第 2 波", {{Grunt, 8, 0.95f}, {Runner, 4, 1.2f}}, 4.0f, false},
        {"第 3 波", {{Runner, 10, 0.85f}, {Grunt, 6, 0.9f}}, 4.0f, false},
        {"第 4 波", {{Tank, 4, 1.5f}, {Grunt, 10, 0.75f}}, 5.0f, false},
        {"第 5 波", {{Runner, 12, 0.7f}, {Tank, 5, 1.3f}}, 6.0f, false},
        {"第 6 波", {{Elite, 1, 1.0f}, {Grunt, 16, 0.65f}}, 4.0f, false},
        {"第 7 波", {{Tank, 8, 1.05f}, {Runner, 12, 0.65f}}, 4.0f, false},
        {"第 8 波", {{Elite, 2, 1.2f}, {Grunt, 18, 0.55f}}, 4.0f, false},
        {"第 9 波", {{Runner, 18, 0.5f}, {Tank, 10, 0.9f}}, 5.0f, false},
        {"最终波", {{Elite, 3, 1.0f}, {Boss, 1, 1.0f}}, 0.0f, true},
    };
}

GoldStageDefinition CreateGoldStageDefinition()
{
    // Empty braces leave every field at the default that GoldStageDefinition declares.
    return {};
}

} // namespace Keepstone::PrototypeDatabase
