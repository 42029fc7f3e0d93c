/*
 * Cuts one sheet of eight coin poses into sprites and swaps them on a renderer as a unit covers
 * ground. TryCreate loads the frames on first use and gives null when that failed; after that,
 * Tick turns distance into phase and ApplyFrame shows the frame the phase points at. The cut
 * frames are one cache shared by all coins, kept until ResetCache.
 */
#include "VFX/Units/GoldCoinAnimation.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Keepstone
{
namespace
{

constexpr Vec2i AtlasSize{1774, 887};
constexpr float MinReferenceSpeed = 0.01f;

/// In pixels, with y down.
struct CoinFrame
{
    /// Within the picture.
    Rect cell;
    /// What is drawn, within the cell.
    Rect ink;
};

constexpr std::array<CoinFrame, GoldCoinAnimation::FrameCount> Layout{{
    {{0, 0, 444, 444}, {83, 86, 283, 280}},
    {{444, 0, 443, 444}, {99, 85, 244, 283}},
    {{887, 0, 443, 444}, {172, 81, 100, 292}},
    {{1330, 0, 444, 444}, {105, 82, 239, 286}},
    {{0, 444, 444, 443}, {83, 83, 282, 281}},
    {{444, 444, 443, 443}, {103, 82, 240, 283}},
    {{887, 444, 443, 443}, {172, 80, 100, 290}},
    {{1330, 444, 444, 443}, {99, 82, 242, 283}},
}};

/// None before the first attempt; empty after one that failed.
std::optional<std::vector<Asset<Sprite>>> frames;

Asset<Sprite> CutFrame(const Asset<Texture>& atlas, int index)
{
    const auto& [cell, ink] = Layout[index];
    // Scaled by the ink and not by the cell, so poses drawn 280 and 292 pixels high both come out
    // 2 units high.
    const float pixelsPerUnit = ink.height / GoldCoinAnimation::CoinHeight;
    const float turn = 360.0f * static_cast<float>(index) / GoldCoinAnimation::FrameCount;
    const float lift = GoldCoinAnimation::HoverHeight + GoldCoinAnimation::BobAmplitude * DirectionOf(turn).y;
    // The pivot lies below the ink by the lift, which makes the coin float. Frame 0, before any
    // bob: 444 - 366 - 0.2 * 140 = 50 pixels above the cell's bottom, about 0.11 of its height.
    const Vec2 pivot = Vec2(ink.Center().x, cell.height - ink.YMax() - lift * pixelsPerUnit) / cell.Size();
    // Layout has y down and this rectangle has y up, so the top row starts at 887 - 444 = 443.
    return Sprite::Create(atlas, {cell.x, static_cast<float>(AtlasSize.y) - cell.YMax(), cell.width, cell.height},
                          {.pivot = pivot, .pixelsPerUnit = pixelsPerUnit}, fmt::format("GoldCoin_Spin_{:02}", index));
}

std::vector<Asset<Sprite>> LoadFrames()
{
    const Asset<Texture> atlas = LoadAsset<Texture>(GoldCoinAnimation::ResourcePath);
    if (!atlas || atlas->Width() != AtlasSize.x || atlas->Height() != AtlasSize.y)
    {
        Log::Warning("[GoldCoin] Approved full-resolution atlas unavailable; keeping the legacy gold target visual.");
        return {};
    }
    std::vector<Asset<Sprite>> sprites(GoldCoinAnimation::FrameCount);
    for (int index = 0; index < GoldCoinAnimation::FrameCount; ++index)
        sprites[index] = CutFrame(atlas, index);
    return sprites;
}

const std::vector<Asset<Sprite>>& Frames()
{
    if (!frames)
        frames = LoadFrames();
    return *frames;
}

} // namespace

std::unique_ptr<GoldCoinAnimation> GoldCoinAnimation::TryCreate(SpriteRenderer& target, float moveSpeed, int seed)
{
    if (Frames().empty())
        return nullptr;
    return std::unique_ptr<GoldCoinAnimation>(new GoldCoinAnimation(target, moveSpeed, seed));
}

void GoldCoinAnimation::ResetCache()
{
    frames.reset();
}

// The double remainder brings a negative seed into range: -3 gives frame 5. The lower bound on the
// speed keeps Tick from dividing by zero.
GoldCoinAnimation::GoldCoinAnimation(SpriteRenderer& target, float moveSpeed, int seed)
    : renderer(target),
      referenceSpeed(std::max(moveSpeed, MinReferenceSpeed)),
      phase(static_cast<float>((seed % FrameCount + FrameCount) % FrameCount))
{
    ApplyFrame();
}

void GoldCoinAnimation::Tick(Vec3 movement)
{
    const float distance = Length(Vec2(movement));
    if (distance <= 0.0f)
        return;
    // With a reference speed of 2, a move of 0.1 adds half a frame.
    phase = Repeat(phase + distance / referenceSpeed * FramesPerSecond, FrameCount);
    ApplyFrame();
}

void GoldCoinAnimation::ApplyFrame() const
{
    if (!renderer || Frames().empty())
        return;
    renderer->sprite = Frames()[FrameIndex()];
    // Written together with the sprite, so a flip or tint set elsewhere lasts only until the coin
    // next moves.
    renderer->flipX = false;
    renderer->flipY = false;
    renderer->color = Color::White();
}

} // namespace Keepstone
