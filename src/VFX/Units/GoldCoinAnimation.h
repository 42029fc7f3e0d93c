// Shows a gold target as a coin that spins as it walks. Its frames are cut once from one picture, with the coin's hover
// and bob in their pivots.
#pragma once

#include "Engine/Base/Handle.h"
#include "Game/Presentation/EnemyEffects.h"

#include <string_view>

namespace Keepstone
{

class GoldCoinAnimation final : public CoinAnimation
{
public:
    static constexpr std::string_view ResourcePath = "Art/GoldCoin/GoldCoinSpin";
    static constexpr int FrameCount = 8;
    /// At the coin's reference speed.
    static constexpr float FramesPerSecond = 10.0f;
    static constexpr float CoinHeight = 2.0f;
    static constexpr float HoverHeight = 0.2f;
    static constexpr float BobAmplitude = 0.055f;

    /// Null when the picture is missing or has another size, which is found out, and logged, only once.
    /// The seed picks the first frame.
    static std::unique_ptr<GoldCoinAnimation> TryCreate(SpriteRenderer& target, float moveSpeed, int seed);
    static void ResetCache();

    /// Turns the coin by the distance it has moved on the ground.
    void Tick(Vec3 movement) override;
    int FrameIndex() const { return FloorToInt(phase) % FrameCount; }

private:
    GoldCoinAnimation(SpriteRenderer& target, float moveSpeed, int seed);

    void ApplyFrame() const;

    Handle<SpriteRenderer> renderer;
    float referenceSpeed;
    /// In frames.
    float phase;
};

} // namespace Keepstone
