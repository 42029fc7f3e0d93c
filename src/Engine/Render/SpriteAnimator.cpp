/*
 * Runs a clock through the frames of the current state and writes the frame due to the object's
 * SpriteRenderer. SetInteger, Play and OnFrame call BindController first, so a swapped controller
 * resets the values and the state before either is used. A fresh binding or a changed integer
 * picks a state by its condition, while Play picks one by name. Both ways end in Enter, which sets
 * state, time and flip and shows the frame at once.
 */
#include "Engine/Render/SpriteAnimator.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

void SpriteAnimationCondition::Describe(Fields& fields)
{
    fields("parameter", parameter);
    fields("equals", equals);
}

void SpriteAnimationState::Describe(Fields& fields)
{
    fields("name", name);
    fields("frames", frames);
    fields("framesPerSecond", framesPerSecond);
    fields("loop", loop);
    fields("flipX", flipX);
    fields("when", when);
}

std::optional<size_t> SpriteAnimatorController::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &SpriteAnimationState::name);
    return found != states.end() ? std::optional(static_cast<size_t>(found - states.begin())) : std::nullopt;
}

void SpriteAnimatorController::Describe(Fields& fields)
{
    fields("states", states);
    fields("integers", integers);
}

void SpriteAnimator::SetInteger(uint32_t parameter, int value)
{
    BindController();
    const auto found = std::ranges::find(values, parameter, &Value::id);
    // Setting a value again changes nothing, so a caller may do it every frame without
    // interrupting a state that Play started.
    if (found == values.end() || found->value == value)
        return;
    found->value = value;
    EnterFirstThatHolds();
}

int SpriteAnimator::GetInteger(uint32_t parameter) const
{
    const auto found = std::ranges::find(values, parameter, &Value::id);
    return found != values.end() ? found->value : 0;
}

bool SpriteAnimator::Play(std::string_view stateName, float normalizedTime)
{
    BindController();
    const std::optional<size_t> index = controller ? controller->FindState(stateName) : std::nullopt;
    if (!index)
        return false;
    const SpriteAnimationState& entered = controller->states[*index];
    // The floor of 0.01 keeps the division finite at a rate of 0. Four frames at 8 per second last
    // 0.5 seconds, so a normalizedTime of 0.5 starts 0.25 seconds in, at frame 2.
    const float length = static_cast<float>(entered.frames.size()) / std::max(entered.framesPerSecond, 0.01f);
    Enter(*index, normalizedTime * length);
    return true;
}

std::string_view SpriteAnimator::CurrentState() const
{
    const SpriteAnimationState* current = State();
    return current != nullptr ? std::string_view(current->name) : std::string_view();
}

int SpriteAnimator::CurrentFrame() const
{
    const SpriteAnimationState* current = State();
    if (current == nullptr || current->frames.empty())
        return 0;
    const int count = static_cast<int>(current->frames.size());
    const int played = FloorToInt(time * current->framesPerSecond);
    // A negative speed can take the time below zero, where % gives a negative result. With 4
    // frames, -1 becomes (-1 + 4) % 4 = 3, the last frame. Without a loop the index stops at
    // either end.
    return current->loop ? (played % count + count) % count : std::clamp(played, 0, count - 1);
}

void SpriteAnimator::Describe(Fields& fields)
{
    fields("controller", controller);
    fields("speed", speed);
    fields("updateMode", updateMode);
    fields("culling", culling);
}

void SpriteAnimator::OnCreate()
{
    BindController();
}

void SpriteAnimator::OnFrame()
{
    BindController();
    SpriteRenderer* target = Target();
    if (State() == nullptr || target == nullptr)
        return;
    // Leaving before the time advances makes the animation go on from the same frame once the
    // renderer shows again.
    if (culling == AnimatorCulling::PauseWhenHidden && (!target->IsEnabled() || target->forcedOff))
        return;
    const Clock& clock = Clock::Get();
    time += speed * (updateMode == AnimatorUpdateMode::UnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    ShowFrame();
}

void SpriteAnimator::BindController()
{
    // Controllers are compared by address, so assigning the same one again keeps the state and its
    // time.
    if (bound == controller.get())
        return;
    bound = controller.get();
    values.clear();
    state.reset();
    if (bound == nullptr)
        return;
    // The values have to be in place before a state is chosen, because Holds reads them through
    // GetInteger.
    for (const auto& [name, value] : bound->integers)
        values.push_back({ParameterId(name), value});
    EnterFirstThatHolds();
    // No condition held, so the first state is entered whether or not it has a condition.
    if (!state && !bound->states.empty())
        Enter(0, 0.0f);
}

bool SpriteAnimator::Holds(const SpriteAnimationCondition& condition) const
{
    // A parameter that the controller does not list reads as 0 and so meets a condition that
    // equals 0.
    return GetInteger(ParameterId(condition.parameter)) == condition.equals;
}

void SpriteAnimator::EnterFirstThatHolds()
{
    const auto& states = bound->states;
    const auto holds = [this](const SpriteAnimationState& candidate) {
        return candidate.when && Holds(*candidate.when);
    };
    const auto found = std::ranges::find_if(states, holds);
    // The earliest match in the list wins. If it is already current it plays on without a restart,
    // and if nothing matches the current state stays.
    if (found != states.end() && state != static_cast<size_t>(found - states.begin()))
        Enter(static_cast<size_t>(found - states.begin()), 0.0f);
}

void SpriteAnimator::Enter(size_t index, float seconds)
{
    // State and time are set before ShowFrame, which works out the frame from both.
    state = index;
    time = seconds;
    if (SpriteRenderer* target = Target())
        target->flipX = bound->states[index].flipX;
    ShowFrame();
}

void SpriteAnimator::ShowFrame()
{
    const SpriteAnimationState* current = State();
    SpriteRenderer* target = Target();
    // A state without frames leaves the renderer's sprite as it was.
    if (current != nullptr && target != nullptr && !current->frames.empty())
        target->sprite = current->frames[static_cast<size_t>(CurrentFrame())];
}

const SpriteAnimationState* SpriteAnimator::State() const
{
    return state && bound != nullptr ? &bound->states[*state] : nullptr;
}

SpriteRenderer* SpriteAnimator::Target()
{
    // The lookup is repeated while the handle is empty, so the renderer may be added after the
    // animator.
    if (!renderer)
        renderer = Object().Get<SpriteRenderer>();
    return renderer.Get();
}

} // namespace Keepstone
