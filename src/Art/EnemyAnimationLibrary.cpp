/*
 * Finds an enemy type's walk cycles in one library resource, which the first lookup loads into a
 * cache shared by the whole program. TryGet hands out only sets that pass IsValid, and GetFrame
 * relies on that, since it indexes the cycles unchecked.
 */
#include "Art/EnemyAnimationLibrary.h"

#include "Art/AnimationSets.h"

#include <algorithm>
#include <optional>

namespace Keepstone
{
namespace
{

/// Empty until the library has been looked for.
std::optional<Asset<EnemyAnimationLibrary>> cached;

// A single empty frame rejects the whole cycle.
bool ValidFrames(const std::vector<Asset<Sprite>>& frames, size_t count)
{
    return frames.size() == count && std::ranges::find(frames, Asset<Sprite>()) == frames.end();
}

} // namespace

bool EnemyAnimationSet::IsValid() const
{
    const size_t count = rightFrames.size();
    // Cycles of 8, 8 and 7 frames fail. The count must be above 0, because three empty cycles
    // would also match in length.
    return fps > 0.0f && count > 0 && ValidFrames(rightFrames, count) && ValidFrames(upFrames, count) &&
           ValidFrames(downFrames, count);
}

const Asset<Sprite>& EnemyAnimationSet::GetFrame(int direction, int frame) const
{
    if (direction == Up)
        return upFrames[frame];
    return direction == Down ? downFrames[frame] : rightFrames[frame];
}

void EnemyAnimationSet::Describe(Fields& fields)
{
    fields("enemyType", enemyType);
    fields("fps", fps);
    fields("material", material);
    fields("rightFrames", rightFrames);
    fields("upFrames", upFrames);
    fields("downFrames", downFrames);
}

void EnemyAnimationLibrary::Describe(Fields& fields)
{
    fields("enemies", enemies);
}

const EnemyAnimationSet* EnemyAnimationLibrary::TryGet(EnemyType type)
{
    // The optional tells whether the load was tried, the asset inside it whether it succeeded.
    if (!cached)
        cached = LoadAsset<EnemyAnimationLibrary>(ResourcePath);
    const Asset<EnemyAnimationLibrary>& library = *cached;
    return library ? FindValidSet(library->enemies, &EnemyAnimationSet::enemyType, type) : nullptr;
}

void EnemyAnimationLibrary::ResetCache()
{
    cached.reset();
}

} // namespace Keepstone
