// The stage of the walk preview scene: the goblin's walk in its three directions, with pause, mirroring and a frame
// rate, drawn with the immediate-mode GUI. Everything it shows is authored in the scene.
#pragma once

#include "Engine/Render/SpriteAnimator.h"
#include "Engine/Widgets/ImmediateGui.h"

#include <array>

namespace Keepstone
{

class Camera;
class SpriteRenderer;

class GoblinWalkPreviewStage final : public ImmediateGuiComponent
{
public:
    static constexpr std::array<std::string_view, 3> States{"WalkRight", "WalkUp", "WalkDown"};
    static constexpr std::array<std::string_view, 3> Labels{"RIGHT / LEFT", "UP / BACK", "DOWN / FRONT"};
    /// The frame rate at which the states play at their authored speed.
    static constexpr float AuthoredFramesPerSecond = 8.0f;
    static constexpr float MinFramesPerSecond = 1.0f;
    static constexpr float MaxFramesPerSecond = 20.0f;

    Handle<Camera> previewCamera;
    /// Right, up and down.
    std::vector<Handle<SpriteAnimator>> actors{3};
    /// Flipped for mirroring.
    Handle<SpriteRenderer> horizontalRenderer;
    float framesPerSecond = AuthoredFramesPerSecond;
    bool paused = false;
    bool mirrored = false;

    /// The slider's value as the stage keeps it: a whole number, halves to even.
    static float RoundFramesPerSecond(float value);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGui(ImmediateGui& gui) override;
};

} // namespace Keepstone
