#include "Art/ArtAssets.h"

#include "Art/EnemyAnimationLibrary.h"
#include "Art/HeroAnimationLibrary.h"
#include "Engine/Base/Log.h"

#include <fmt/format.h>

#include <set>

namespace Keepstone::ArtAssets
{
namespace
{

/// In the order of HeroType and of EnemyType.
constexpr std::string_view HeroFallbacks[] = {
    "hero_medusa", "hero_medusa", "hero_medusa", "hero_knight", "hero_knight",
    "hero_knight", "hero_fire",   "hero_fire",   "hero_fire",
};
constexpr std::string_view EnemyFallbacks[] = {"enemy_grunt", "enemy_runner", "enemy_tank", "enemy_grunt",
                                               "enemy_boss"};

/// A picture taken as a centred sprite. As a kind of asset, it is cached along with the texture that it shows.
struct CenteredPicture
{
    static constexpr std::string_view Extension = Texture::Extension;

    static Asset<CenteredPicture> Load(std::string_view path, const std::string&)
    {
        const Asset<Texture> texture = LoadAsset<Texture>(path);
        if (!texture)
            return nullptr;
        const SpriteLayout layout{.pivot = {0.5f, 0.5f}, .pixelsPerUnit = PixelsPerUnit};
        return std::make_shared<CenteredPicture>(
            CenteredPicture{Sprite::Create(texture, texture->Bounds(), layout, std::string(path))});
    }

    Asset<Sprite> sprite;
};

/// Builds the path on the stack: projectiles look their sprite up at every shot.
template <typename T>
Asset<T> LoadArt(std::string_view name)
{
    fmt::memory_buffer path;
    path.append(std::string_view("Art/"));
    path.append(name);
    return LoadAsset<T>({path.data(), path.size()});
}

/// The names that a lookup with Misses::WarnOnce has found missing.
std::set<std::string, std::less<>> warnedMissing;

} // namespace

Asset<Sprite> GetSprite(std::string_view name, Misses misses)
{
    if (const auto picture = LoadArt<CenteredPicture>(name))
        return picture->sprite;
    if (misses == Misses::WarnEachTime || warnedMissing.emplace(name).second)
        Log::Warning("[KPX] Missing art: {}", name);
    return nullptr;
}

Asset<Texture> GetTexture(std::string_view name)
{
    return LoadArt<Texture>(name);
}

Asset<Sprite> GetImportedSprite(std::string_view name, Misses misses)
{
    const Asset<Sprite> sprite = LoadArt<Sprite>(name);
    return sprite ? sprite : GetSprite(name, misses);
}

Asset<Sprite> GetHeroSprite(HeroType type)
{
    if (const HeroAnimationSet* set = HeroAnimationLibrary::TryGet(type))
    {
        for (const Asset<Sprite>& frame : set->idleFrames)
        {
            if (frame)
                return frame;
        }
    }
    const auto index = static_cast<size_t>(type);
    return index < std::size(HeroFallbacks) ? GetSprite(HeroFallbacks[index]) : nullptr;
}

Asset<Sprite> GetEnemySprite(EnemyType type)
{
    if (const EnemyAnimationSet* set = EnemyAnimationLibrary::TryGet(type))
        return set->rightFrames.front();
    const auto index = static_cast<size_t>(type);
    return index < std::size(EnemyFallbacks) ? GetImportedSprite(EnemyFallbacks[index]) : nullptr;
}

void ForgetWarnings()
{
    warnedMissing.clear();
}

} // namespace Keepstone::ArtAssets
