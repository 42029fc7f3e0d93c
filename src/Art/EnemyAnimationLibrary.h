// The walk cycles of each enemy type, in three directions. Walking left is the mirror image of walking right.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

#include <string_view>
#include <vector>

namespace Keepstone
{

struct EnemyAnimationSet
{
    static constexpr int Right = 0;
    static constexpr int Up = 1;
    static constexpr int Down = 2;

    EnemyType enemyType = EnemyType::Grunt;
    float fps = 8.0f;
    Asset<Material> material; ///< Optional.
    std::vector<Asset<Sprite>> rightFrames;
    std::vector<Asset<Sprite>> upFrames;
    std::vector<Asset<Sprite>> downFrames;

    int FrameCount() const { return static_cast<int>(rightFrames.size()); }

    /// It has a pace, and three complete cycles of the same length.
    bool IsValid() const;

    /// Any direction but Up and Down reads the right-facing cycle. The frame must be below FrameCount.
    const Asset<Sprite>& GetFrame(int direction, int frame) const;

    void Describe(Fields& fields);
};

struct EnemyAnimationLibrary
{
    static constexpr std::string_view ResourcePath = "Art/EnemyAnimationLibrary";

    std::vector<EnemyAnimationSet> enemies;

    /// The first valid set of the type, or null. The library is looked for only once, found or not.
    static const EnemyAnimationSet* TryGet(EnemyType type);

    /// Makes the next lookup look for the library again. A start-up hook: sets handed out before may die with it.
    static void ResetCache();

    void Describe(Fields& fields);
};

} // namespace Keepstone
