/*
 * Builds a set of walking frames from a text manifest and keeps it for later calls. The first
 * TryGet runs Build, which parses the manifest, loads a texture for each direction, checks the
 * frames against it and cuts them into sprites. A failure at any step drops the whole set, so
 * callers get every direction or null. The outcome is remembered either way until ResetCache.
 */
#include "Game/Enemies/RerovivavAnimation.h"

#include "Art/EnemyAnimationLibrary.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Resources.h"

#include <algorithm>
#include <optional>

namespace Keepstone::RerovivavAnimation
{
namespace
{

constexpr std::string_view ManifestPath = "Art/RerovivavBrute/WalkManifest";
constexpr std::size_t DirectionCount = 3;
constexpr std::size_t FramesPerDirection = 6;
constexpr float FramesPerSecond = 8.0f;

/// In the texture's pixels, from its bottom left.
struct Frame
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float pixelsPerUnit = 0.0f;

    void Describe(Fields& fields)
    {
        fields("x", x);
        fields("y", y);
        fields("width", width);
        fields("height", height);
        fields("pivotX", pivotX);
        fields("pivotY", pivotY);
        fields("pixelsPerUnit", pixelsPerUnit);
    }

    bool IsValidIn(const Texture& texture) const
    {
        // Summed in 64 bits, because a manifest may hold numbers near the limit of int, where
        // `start + size` would overflow and seem to fit.
        const auto fits = [](std::int64_t start, std::int64_t size, int limit) {
            return start >= 0 && size > 0 && start + size <= limit;
        };
        const auto isFraction = [](float value) { return value >= 0.0f && value <= 1.0f; };
        // NaN fails these comparisons, so it is refused like any value out of range; only infinity
        // needs a test of its own.
        return fits(x, width, texture.Width()) && fits(y, height, texture.Height()) && isFraction(pivotX) &&
               isFraction(pivotY) && pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit);
    }
};

struct Direction
{
    // The resource name within StaticResourcePath.
    std::string texture;
    /// What the frames were measured on; a texture of any other size is refused.
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;

    void Describe(Fields& fields)
    {
        fields("texture", texture);
        fields("width", width);
        fields("height", height);
        fields("frames", frames);
    }
};

struct Manifest
{
    /// Right, up and down.
    std::vector<Direction> directions;

    void Describe(Fields& fields) { fields("directions", directions); }
};

std::optional<EnemyAnimationSet> cached;
// Tells "not tried yet" from "tried and failed", since `cached` is empty in both cases.
bool attempted = false;

Asset<Texture> LoadTexture(const Direction& direction)
{
    auto texture = LoadAsset<Texture>(fmt::format("{}/{}", StaticResourcePath, direction.texture));
    if (texture && texture->Width() == direction.width && texture->Height() == direction.height)
        return texture;

    Log::Warning("[Rerovivav] {} expected {}x{}; imported {}", direction.texture, direction.width, direction.height,
                 texture ? fmt::format("{}x{}", texture->Width(), texture->Height()) : "missing");
    return nullptr;
}

// Appends to `sprites` only after all checks have passed, so a refused direction leaves the list
// as it was.
bool LoadDirection(const Direction& direction, std::vector<Asset<Sprite>>& sprites)
{
    if (direction.frames.size() != FramesPerDirection)
    {
        Log::Warning("[Rerovivav] Direction must contain exactly six frames.");
        return false;
    }
    const Asset<Texture> texture = LoadTexture(direction);
    if (!texture)
        return false;
    if (!std::ranges::all_of(direction.frames, [&](const Frame& frame) { return frame.IsValidIn(*texture); }))
    {
        Log::Warning("[Rerovivav] Invalid frame rectangle, pivot or PPU in {}", direction.texture);
        return false;
    }

    for (const Frame& frame : direction.frames)
    {
        // A frame at x 10 with a width of 32 covers the pixels from 10 up to, but not including,
        // 42.
        const Vec2i corner(frame.x, frame.y);
        const Rect pixels = Rect::FromMinMax(corner, corner + Vec2i(frame.width, frame.height));
        // The name takes the list's size before the sprite is added, so numbering starts at 00.
        sprites.push_back(Sprite::Create(texture, pixels, {{frame.pivotX, frame.pivotY}, frame.pixelsPerUnit},
                                         fmt::format("Rerovivav_{}_{:02}", direction.texture, sprites.size())));
    }
    return true;
}

std::optional<EnemyAnimationSet> Build()
{
    const auto text = Resources::Get().LoadText(ManifestPath);
    // A missing file and one that does not parse both end as an empty manifest.
    const auto manifest = text ? TryParseRecord<Manifest>(*text) : std::nullopt;
    if (!manifest || manifest->directions.size() != DirectionCount)
        return std::nullopt;

    EnemyAnimationSet set;
    set.enemyType = EnemyType::Boss;
    set.fps = FramesPerSecond;
    // Borrows the material of the ordinary boss set. Without one it stays unset, and
    // EnemyWalkAnimation then leaves the renderer's material alone.
    if (const EnemyAnimationSet* boss = EnemyAnimationLibrary::TryGet(EnemyType::Boss))
        set.material = boss->material;

    const std::vector<Direction>& directions = manifest->directions;
    // The manifest's order decides which direction is which; nothing in the data names them. The
    // first failure skips the rest.
    const bool loaded = LoadDirection(directions[0], set.rightFrames) && LoadDirection(directions[1], set.upFrames) &&
                        LoadDirection(directions[2], set.downFrames);
    return loaded ? std::optional(std::move(set)) : std::nullopt;
}

} // namespace

const EnemyAnimationSet* TryGet()
{
    if (!attempted)
    {
        // Set whatever Build returns, so a failure is not retried, or logged again, on every call.
        attempted = true;
        cached = Build();
        if (!cached)
            Log::Warning("[Rerovivav] Missing or invalid walking assets; using static concept fallback.");
    }
    // Points into `cached`, so it holds only until ResetCache.
    return cached ? &*cached : nullptr;
}

void ResetCache()
{
    // An EnemyWalkAnimation keeps a plain pointer to its set, so none that uses this one may still
    // run when it is dropped.
    cached.reset();
    attempted = false;
}

} // namespace Keepstone::RerovivavAnimation
