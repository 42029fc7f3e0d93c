/*
 * Marks a hit with two sprites: a flash that copies the enemy's sprite and a mark that stays where
 * the hit landed. Play makes the pool when needed and calls Start, which takes an idle view or
 * copies the template, places it and records a Hit. OnLateFrame advances each hit and puts the
 * views of finished ones back on the idle list. Views are held by handles that can go dead, so
 * they are checked when taken, advanced and released.
 */
#include "VFX/Feedback/EnemyHitFeedback.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"

#include <utility>

namespace Keepstone
{
namespace
{

// Duration is in seconds. Strength is the flash's opacity at age 0, before the body's own alpha is
// multiplied in.
struct Flash
{
    float duration;
    float strength;
};

constexpr Flash PeriodicFlash{0.055f, 0.35f};
constexpr Flash NormalFlash{0.09f, 0.72f};
constexpr Flash CriticalFlash{0.09f, 0.85f};

constexpr Color NormalMark{1.0f, 0.93f, 0.72f};
constexpr Color CriticalMark{1.0f, 0.78f, 0.35f};
constexpr float PeriodicMarkOpacity = 0.5f;
constexpr float MinMarkSize = 0.28f;
constexpr float MaxMarkSize = 0.8f;
constexpr float CriticalMarkScale = 1.2f;
constexpr float MarkStartScale = 0.7f;
constexpr float MarkEndScale = 1.4f;
constexpr int MarkSortingOrder = 70;
// The spawn id picks one of five angles, 0, 19, 38, 57 or 76 degrees, so one enemy keeps its angle
// from hit to hit. Id 7 gives 7 % 5 * 19 = 38.
constexpr int MarkTurns = 5;
constexpr int MarkTurnDegrees = 19;

Handle<EnemyHitFeedback> instance;

SpriteRenderer* ChildRenderer(const SceneObject& root, std::string_view name)
{
    const SceneObject* child = root.FindChild(name);
    return child != nullptr ? child->Get<SpriteRenderer>() : nullptr;
}

} // namespace

void EnemyHitFeedback::Play(EnemyUnit& enemy, bool critical, bool periodic)
{
    SpriteRenderer* source = enemy.Renderer();
    if (source == nullptr || !source->sprite || !source->IsEnabled())
        return;
    if (!instance || instance->IsDestroyed())
        instance = SceneObject::Create("[Enemy Hit Feedback Pool]").Add<EnemyHitFeedback>();
    instance->Start(enemy, *source, critical, periodic);
}

int EnemyHitFeedback::ActiveCount()
{
    return instance ? static_cast<int>(instance->active.size()) : 0;
}

void EnemyHitFeedback::OnLateFrame()
{
    const GameManager* run = GameManager::Instance();
    const float deltaTime = Clock::Get().DeltaTime();
    // The predicate also hands back the view of each hit it drops. That is possible inside the
    // loop because Release touches only the idle list. The order of the remaining hits is kept,
    // which Start relies on to find the oldest at the front.
    std::erase_if(active, [&](Hit& hit) {
        if (hit.Advance(run, deltaTime))
            return false;
        Release(hit.view);
        return true;
    });
}

void EnemyHitFeedback::OnDisable()
{
    for (const Hit& hit : active)
        Release(hit.view);
    active.clear();
}

void EnemyHitFeedback::Start(EnemyUnit& enemy, SpriteRenderer& source, bool critical, bool periodic)
{
    if (std::ssize(active) >= MaxActive)
    {
        // A full list turns away hits on enemies with health left, and those on gold targets
        // whatever their health.
        if (enemy.isGoldTarget || enemy.currentHp > 0.0f)
            return;
        // The oldest view is released before AcquireView runs, so that the new hit can take it
        // over instead of making another copy.
        Release(active.front().view);
        active.erase(active.begin());
    }
    const std::optional<View> view = AcquireView();
    if (!view)
        return;

    const Rect bounds = source.WorldBounds();
    view->root->SetPosition(Vec3(bounds.Center(), source.Object().Position().z));
    view->impact->sortingLayer = source.sortingLayer;
    // The flash is drawn one above the body, so the mark needs at least two. A body at 10 puts the
    // mark at 70, and one at 80 puts it at 82, over the flash at 81.
    view->impact->sortingOrder = std::max(source.sortingOrder + 2, MarkSortingOrder);
    view->impact->Object().SetLocalRotation(static_cast<float>(enemy.stableSpawnId % MarkTurns * MarkTurnDegrees));
    view->root->SetActive(true);

    // The critical factor comes after the clamp, so a critical mark can pass the maximum: a sprite
    // 2 units high gives 1, clamped to 0.8, then 0.96.
    const float size = Clamp(bounds.height * 0.5f, MinMarkSize, MaxMarkSize) * (critical ? CriticalMarkScale : 1.0f);
    const Hit& hit = active.emplace_back(Hit{*view, enemy, source, enemy.CombatContextId, critical, periodic, size});
    // Sampled at age 0 straight away, as a reused view still has the colours and scale of its last
    // hit.
    hit.SampleFlash();
    hit.SampleImpact();
}

std::optional<EnemyHitFeedback::View> EnemyHitFeedback::AcquireView()
{
    while (!available.empty())
    {
        // A view whose objects have gone is dropped from the idle list here, and the search goes
        // on with the next.
        const View view = available.back();
        available.pop_back();
        if (view.IsIntact())
            return view;
    }

    const Asset<Template> source = LoadAsset<Template>(ResourcePath);
    // Both children are looked for in the template before it is copied, so a view is built only
    // from a template that has them. The warning is given once for each pool.
    if (!source || !ChildRenderer(source->Root(), "Flash") || !ChildRenderer(source->Root(), "Impact"))
    {
        if (!std::exchange(missingReported, true))
            Log::Warning("[EnemyHit] Missing authored feedback prefab: VFX/CombatFeedback/VFX_EnemyHit");
        return std::nullopt;
    }

    // The copy starts inactive and is switched on by Start, after it has been placed.
    SceneObject& root = InstantiateInactive(source->Root(), &Object());
    root.SetLocalRotation(0.0f);
    // SampleFlash writes the body's world scale as a local scale, which is right only while the
    // root adds no scale of its own.
    root.SetLocalScale(1.0f);
    const View view{root, ChildRenderer(root, "Flash"), ChildRenderer(root, "Impact")};
    view.impact->Object().SetLocalPosition({});
    view.impact->SetEnabled(true);
    return view;
}

void EnemyHitFeedback::Release(const View& view)
{
    if (!view.IsIntact())
        return;
    view.root->SetActive(false);
    available.push_back(view);
}

bool EnemyHitFeedback::View::IsIntact() const
{
    return root && flash && impact && !root->IsDestroyed();
}

bool EnemyHitFeedback::Hit::Advance(const GameManager* run, float deltaTime)
{
    if (!view.IsIntact() || (run != nullptr && !run->IsCombatContextCurrent(context)))
        return false;
    // An enemy that is switched off while alive takes its hit with it. A dead one does not, so the
    // mark of a killing blow plays to its end.
    if (enemy && enemy->IsAlive() && !enemy->IsActiveAndEnabled())
        return false;

    // The battlefield freeze holds hits on normal enemies only; those on gold targets go on
    // ageing. With no run there is nothing to pause, and the age always advances.
    const bool frozen = enemy && !enemy->isGoldTarget && GameManager::IsNormalBattlefieldFrozen();
    if (run == nullptr || !(run->IsBattlePaused() || frozen))
        age += std::max(deltaTime, 0.0f);
    if (age >= Lifetime)
        return false;

    SampleFlash();
    SampleImpact();
    return true;
}

void EnemyHitFeedback::Hit::SampleFlash() const
{
    const Flash& look = periodic ? PeriodicFlash : critical ? CriticalFlash : NormalFlash;
    // The flash needs a living enemy, so once the enemy is dead only the mark is left.
    const bool shown = enemy && enemy->IsAlive() && source && source->IsEnabled() && age < look.duration;
    SpriteRenderer& flash = *view.flash;
    flash.SetEnabled(shown);
    if (!shown)
        return;

    const SpriteRenderer& body = *source;
    // Copied anew at each sample, so the flash keeps to the body as it moves, turns or changes its
    // sprite.
    flash.sprite = body.sprite;
    flash.flipX = body.flipX;
    flash.flipY = body.flipY;
    flash.sortingLayer = body.sortingLayer;
    flash.sortingOrder = body.sortingOrder + 1;
    // Fades in a straight line: a normal hit on an opaque body has 0.72 * (1 - 0.045 / 0.09) =
    // 0.36 at half its duration.
    flash.color = Color::White().WithAlpha(body.color.a * look.strength * (1.0f - age / look.duration));
    flash.Object().SetPosition(body.Object().Position());
    flash.Object().SetRotation(body.Object().Rotation());
    flash.Object().SetLocalScale(body.Object().WorldScale());
}

void EnemyHitFeedback::Hit::SampleImpact() const
{
    const float progress = age / Lifetime;
    // Squared, so the mark fades fast at first. At age 0.1 the progress is 0.5, the opacity 0.25,
    // or 0.125 for periodic damage, and the scale 1.05 times the size.
    const float opacity = (1.0f - progress) * (1.0f - progress) * (periodic ? PeriodicMarkOpacity : 1.0f);
    view.impact->color = (critical ? CriticalMark : NormalMark).WithAlpha(opacity);
    view.impact->Object().SetLocalScale(size * Lerp(MarkStartScale, MarkEndScale, progress));
}

} // namespace Keepstone
