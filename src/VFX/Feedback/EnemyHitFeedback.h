// The white flash and the impact mark on an enemy that takes damage. The pool makes itself at the first hit and ends
// with the scene. Hits age on the scaled frame time, hold in a pause, and end with the run or their combat context.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;
class SpriteRenderer;

class EnemyHitFeedback final : public Component
{
public:
    static constexpr std::string_view ResourcePath = "VFX/CombatFeedback/VFX_EnemyHit";
    static constexpr float Lifetime = 0.2f;
    /// At the limit only a killing blow is shown, in place of the oldest hit.
    static constexpr int MaxActive = 96;

    /// Nothing for an enemy that shows no sprite. `periodic` is for damage over time, which is fainter.
    static void Play(EnemyUnit& enemy, bool critical, bool periodic);
    static int ActiveCount();

private:
    /// One copy of the template.
    struct View
    {
        Handle<SceneObject> root;
        Handle<SpriteRenderer> flash;
        Handle<SpriteRenderer> impact;

        bool IsIntact() const;
    };

    struct Hit
    {
        View view;
        Handle<EnemyUnit> enemy;
        Handle<SpriteRenderer> source;
        int context = 0;
        bool critical = false;
        bool periodic = false;
        /// Of the impact mark, in world units.
        float size = 0.0f;
        float age = 0.0f;

        /// False when it is over.
        bool Advance(const GameManager* run, float deltaTime);
        void SampleFlash() const;
        void SampleImpact() const;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    void Start(EnemyUnit& enemy, SpriteRenderer& source, bool critical, bool periodic);
    std::optional<View> AcquireView();
    void Release(const View& view);

    /// Oldest first.
    std::vector<Hit> active;
    std::vector<View> available;
    bool missingReported = false;
};

} // namespace Keepstone
