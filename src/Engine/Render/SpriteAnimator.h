// Plays the frame-by-frame states of a controller on the sprite renderer of its object. A controller lists its
// states and its integer parameters; a state with a condition is entered from any other when a change of a parameter
// makes the condition hold. In a document:
//
//     { "integers": { "Direction": 0 },
//       "states": [{ "name": "WalkRight", "frames": ["Art/X/right_0", "Art/X/right_1"], "framesPerSecond": 8,
//                    "when": { "parameter": "Direction", "equals": 0 } }] }
#pragma once

#include "Engine/Base/Strings.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <optional>

namespace Keepstone
{

class SpriteRenderer;

struct SpriteAnimationCondition
{
    std::string parameter;
    int equals = 0;

    void Describe(Fields& fields);
};

struct SpriteAnimationState
{
    std::string name;
    std::vector<Asset<Sprite>> frames;
    float framesPerSecond = 8.0f;
    /// Otherwise it holds its last frame.
    bool loop = true;
    /// Set on the renderer when the state is entered, and left alone afterwards.
    bool flipX = false;
    std::optional<SpriteAnimationCondition> when;

    void Describe(Fields& fields);
};

struct SpriteAnimatorController
{
    /// The animator starts in the first state whose condition holds, or else in the first.
    std::vector<SpriteAnimationState> states;
    /// The integer parameters, with their values at the start.
    std::map<std::string, int> integers;

    /// Below the number of states, or none.
    std::optional<size_t> FindState(std::string_view name) const;

    void Describe(Fields& fields);
};

enum class AnimatorUpdateMode
{
    ScaledTime,
    UnscaledTime,
};

constexpr std::array<std::string_view, 2> EnumNames(AnimatorUpdateMode)
{
    return {"ScaledTime", "UnscaledTime"};
}

enum class AnimatorCulling
{
    /// Holds its frame while its renderer is switched off or forced off.
    PauseWhenHidden,
    AlwaysAnimate,
};

constexpr std::array<std::string_view, 2> EnumNames(AnimatorCulling)
{
    return {"PauseWhenHidden", "AlwaysAnimate"};
}

class SpriteAnimator final : public Component
{
public:
    Asset<SpriteAnimatorController> controller;
    /// A factor of every state's frame rate; 0 holds the frame.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::ScaledTime;
    AnimatorCulling culling = AnimatorCulling::PauseWhenHidden;

    /// Keep it in a constant: it is worked out at compile time then.
    static constexpr uint32_t ParameterId(std::string_view name) { return HashString(name); }

    /// A parameter that the controller does not have is ignored.
    void SetInteger(uint32_t parameter, int value);
    /// 0 for a parameter that the controller does not have.
    int GetInteger(uint32_t parameter) const;

    /// Enters the state at a fraction of its length, even if it is the current one. False when there is none.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);

    /// Empty without a controller.
    std::string_view CurrentState() const;
    int CurrentFrame() const;

    void Describe(Fields& fields) override;

private:
    struct Value
    {
        uint32_t id;
        int value;
    };

    void OnCreate() override;
    void OnFrame() override;

    void BindController();
    bool Holds(const SpriteAnimationCondition& condition) const;
    void EnterFirstThatHolds();
    void Enter(size_t index, float seconds);
    void ShowFrame();
    const SpriteAnimationState* State() const;
    SpriteRenderer* Target();

    Handle<SpriteRenderer> renderer;
    /// The controller that `values` and `state` belong to.
    const SpriteAnimatorController* bound = nullptr;
    std::vector<Value> values;
    std::optional<size_t> state;
    /// Into the current state.
    float time = 0.0f;
};

} // namespace Keepstone
