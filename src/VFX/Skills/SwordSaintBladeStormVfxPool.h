// The one pool of blade storms and their hit flashes in a scene. It is made at its first use, in the active scene,
// and ends with it; the next use after that makes a new one. A template that is missing, or lacks its component, is
// reported once per pool, and the storm then goes unseen.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Component.h"

#include <deque>

namespace Keepstone
{

class SwordSaintBladeStormHitVfx;
class SwordSaintBladeStormVfx;
class Template;

class SwordSaintBladeStormVfxPool final : public Component
{
public:
    static constexpr std::string_view ObjectName = "[SwordSaint BladeStorm VFX Pool]";
    static constexpr std::string_view StormResourcePath = "VFX/HeroSkills/VFX_SwordSaint_BladeStorm";
    static constexpr std::string_view HitResourcePath = "VFX/HeroSkills/VFX_SwordSaint_BladeStorm_Hit";
    /// Warmup makes no more hit flashes than this.
    static constexpr int MaxWarmHits = 24;

    /// A playing storm around the owner, or null when none can be made.
    static SwordSaintBladeStormVfx* PlayStorm(SceneObject* owner, float radius, float duration);
    static void PlayHit(Vec3 position);

    /// Once per pool: one storm and up to MaxWarmHits hit flashes, made now and put away.
    static void Warmup(int hitCapacity);

    /// The storms that are out, and 0 without a pool.
    static int ActiveStormCount();

    /// The pool of the scene, made when there is none.
    static SwordSaintBladeStormVfxPool& GetOrCreate();
    /// Null before the first use in this scene.
    static SwordSaintBladeStormVfxPool* Instance();

    int IdleStormCount() const { return static_cast<int>(stormPool.idle.size()); }
    int IdleHitCount() const { return static_cast<int>(hitPool.idle.size()); }
    bool IsPrewarmed() const { return prewarmed; }

private:
    template <typename T>
    struct Shelf
    {
        std::string_view path;
        /// Logged at the first miss.
        std::string_view missingError;
        /// First in, first out.
        std::deque<Handle<T>> idle;
        Asset<Template> source;
        bool loggedMissing = false;
    };

    void OnDestroy() override;

    template <typename T>
    T* Acquire(Shelf<T>& shelf);
    template <typename T>
    void PutAway(Shelf<T>& shelf, T& instance);
    template <typename T>
    void Release(Shelf<T>& shelf, T& instance);

    Shelf<SwordSaintBladeStormVfx> stormPool{
        StormResourcePath, "[BladeStorm VFX] Missing Resources/VFX/HeroSkills/VFX_SwordSaint_BladeStorm.prefab."};
    Shelf<SwordSaintBladeStormHitVfx> hitPool{
        HitResourcePath, "[BladeStorm VFX] Missing Resources/VFX/HeroSkills/VFX_SwordSaint_BladeStorm_Hit.prefab."};
    bool prewarmed = false;
};

} // namespace Keepstone
