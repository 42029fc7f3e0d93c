/*
 * Pins down when the engine calls components and when it creates, frees, loads and copies objects.
 * Probes write each callback into one shared diary, and a test compares that diary with the exact
 * order it expects. A script attached to a callback lets a test create, destroy or load something
 * in the middle of a walk. Later tests cover routines, the remapping of references in copies, and
 * placement under a parent.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <unordered_map>

namespace Keepstone
{
namespace
{

using testing::ElementsAre;

// Shared by every test here, so the fixture empties it before each one.
std::vector<std::string> diary;

/// Writes each callback into the diary, and runs a test's script in it.
class Probe : public Component
{
public:
    // Keyed by the callback's name as Note receives it, such as "frame". A script runs once and is
    // then gone.
    std::map<std::string, std::function<void()>> scripts;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& callback)
    {
        diary.push_back(Object().Name() + '.' + callback);
        // The entry is taken out before it runs, so a script may destroy its probe or add scripts
        // without freeing the function being run. The diary line is already written, so whatever
        // the script causes appears after it.
        if (auto script = scripts.extract(callback))
            script.mapped()();
    }
};

class EarlyProbe final : public Probe
{
    // Probes of order -1 step before those of the default order, even if created later.
    int ExecutionOrder() const override { return -1; }
};

class Pointer final : public Component
{
public:
    std::vector<Handle<SceneObject>> targets;

    // Listing the handles here lets a template fill them by name and lets a copy remap them.
    void Describe(Fields& fields) override { fields("targets", targets); }
};

class SceneTest : public EngineTest
{
protected:
    SceneTest()
    {
        diary.clear();
        // The documents below name their components by these strings, so they must be registered
        // before a test loads one.
        RegisterComponent<Probe>("Probe");
        RegisterComponent<Pointer>("Pointer");
        files.Put("One.json", R"({"children": [{"name": "one", "components": {"Probe": {}}}]})");
        files.Put("Two.json", R"({"children": [{"name": "two", "components": {"Probe": {}}}]})");
    }

    // On an active object create and enable are written during this call, while under an inactive
    // parent nothing is written until it is activated.
    static Probe& Add(const std::string& name, SceneObject* parent = nullptr)
    {
        return SceneObject::Create(name, parent).Add<Probe>();
    }

    std::vector<std::string> DiaryOfStep()
    {
        // Drops what creating the probes wrote, so the result holds only the callbacks of this one
        // step.
        diary.clear();
        Step();
        return diary;
    }
};

TEST_F(SceneTest, DeadHandleReadsAsNoneAndStaysAKey)
{
    const Handle<SceneObject> handle = SceneObject::Create("doomed");
    const std::unordered_map<Handle<SceneObject>, int> scores{{handle, 7}};
    handle->Destroy();
    // Destroying an object twice is allowed, and it is only freed at the end of the step.
    handle->Destroy();
    EXPECT_EQ(handle->Name(), "doomed") << "readable until the end of the frame";

    Step();
    // The new object may take the freed slot, yet the old handle must not equal it or lead to it.
    // Hashing and comparing do not need the object, so the map still finds its entry.
    const Handle<SceneObject> successor = SceneObject::Create("takes the slot");
    EXPECT_FALSE(handle);
    EXPECT_NE(handle, successor);
    EXPECT_EQ(scores.at(handle), 7);
    EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(SceneTest, StepsGoByOrderThenCreationAndANewcomerTakesOnlyItsLateStep)
{
    // The new probe is created during the frame walk. It is started and gets its late step at
    // once, but its first frame comes in the next step.
    Add("a").scripts["frame"] = [] { Add("new"); };
    SceneObject::Create("early").Add<EarlyProbe>();

    EXPECT_THAT(DiaryOfStep(), ElementsAre("early.start", "a.start", "early.frame", "a.frame", "new.create",
                                           "new.enable", "new.start", "early.late", "a.late", "new.late"));
    EXPECT_THAT(DiaryOfStep(), testing::Contains("new.frame"));
}

TEST_F(SceneTest, DestructionDuringAWalkStopsStepsAndRunsAllCallbacksBeforeFreeing)
{
    Probe& killer = Add("killer");
    const Handle<Probe> victim = Add("victim");
    const Handle<Probe> child = Add("child", &victim->Object());
    const Handle<Probe> bystander = Add("bystander");
    Step();

    // The victim and its child come after the killer in the walk, so neither gets a frame or a
    // late step. The bystander is untouched until the end of the step.
    killer.scripts["frame"] = [&] { victim->Object().Destroy(); };
    // This destroys one more object while others are being destroyed. It joins the same round, and
    // the check in its own callback shows that nothing has been freed by then.
    child->scripts["destroy"] = [&] { bystander->Object().Destroy(); };
    bystander->scripts["destroy"] = [&] { EXPECT_TRUE(victim && child && bystander); };
    EXPECT_THAT(DiaryOfStep(), ElementsAre("killer.frame", "bystander.frame", "killer.late", "bystander.late",
                                           "victim.disable", "child.disable", "victim.destroy", "child.destroy",
                                           "bystander.disable", "bystander.destroy"));
    EXPECT_FALSE(victim || child || bystander);
}

TEST_F(SceneTest, ActivationSetsTheWholeSubtreeBeforeAnyCallback)
{
    SceneObject& root = SceneObject::Create("root");
    // With the root inactive, adding the two probes calls nothing, which the empty diary confirms.
    root.SetActive(false);
    Probe& first = Add("first", &root);
    const Probe& second = Add("second", &root);
    EXPECT_TRUE(diary.empty());

    // The second probe already counts as active when the first is created. The probe added here
    // gets its create and enable at once, while the two waiting ones are all created before either
    // is enabled.
    first.scripts["create"] = [&] {
        EXPECT_TRUE(second.Object().IsActiveInHierarchy());
        Add("added", &root);
    };
    root.SetActive(true);
    EXPECT_THAT(diary, ElementsAre("first.create", "added.create", "added.enable", "second.create", "first.enable",
                                   "second.enable"));
}

TEST_F(SceneTest, SceneChangeFromACallbackWaitsForTheFrameAndSparesKeptObjects)
{
    ASSERT_TRUE(runtime.Start("One"));
    const Handle<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    // The load is only noted during the callback: the old scene still gets its late step, and the
    // change follows at the end. The new scene's start waits for the next step.
    World::Get().FindFirst<Probe>()->scripts["frame"] = [] { World::Get().LoadScene("Two"); };
    World::Get().SceneLoaded.Listen([](const std::string& path) { diary.push_back("loaded " + path); });

    EXPECT_THAT(DiaryOfStep(), ElementsAre("one.start", "one.frame", "one.late", "one.disable", "one.destroy",
                                           "two.create", "two.enable", "loaded Two"));
    EXPECT_TRUE(kept);

    // The asynchronous load takes one step more, so the first Step still leaves the old scene in
    // place.
    World::Get().LoadSceneAsync("One");
    Step();
    EXPECT_EQ(World::Get().ScenePath(), "Two");
    Step();
    EXPECT_EQ(World::Get().ScenePath(), "One");

    log.ExpectError("\"Nowhere\" cannot be loaded");
    // A scene that cannot be loaded must not cost the present one, whose probe is still found
    // after the step.
    World::Get().LoadScene("Nowhere");
    Step();
    EXPECT_NE(World::Get().FindFirst<Probe>(), nullptr);
}

TEST_F(SceneTest, ExceptionIsLoggedAndTheFrameGoesOn)
{
    // An exception ends only the callback that threw it: the other probe gets its frame, and this
    // one still gets its late step.
    Add("a").scripts["frame"] = [] { throw std::runtime_error("boom"); };
    Add("b");
    log.ExpectError("boom");
    EXPECT_THAT(DiaryOfStep(), testing::IsSupersetOf({"b.frame", "a.late"}));
}

Routine CountDown()
{
    diary.emplace_back("begun");
    co_await ScaledSeconds(0.25f);
    diary.emplace_back("waited");
    co_await NextFrame();
    diary.emplace_back("outlived its owner");
}

TEST_F(SceneTest, RoutinesAndTimedDestructionCountScaledTime)
{
    const Handle<Pointer> owner = SceneObject::Create("owner").Add<Pointer>();
    owner->StartRoutine(CountDown());
    // Set to the same moment at which the routine's wait ends. The routine still wakes once, but
    // its owner is gone before the next frame, so the last entry is never written.
    owner->Object().DestroyAfter(0.25f);

    Clock::Get().SetTimeScale(0.0f);
    // Ten steps at scale 0 add nothing to either wait.
    Step(10, 0.1f);
    Clock::Get().SetTimeScale(1.0f);
    Step(2, 5.0f); // Counted as 0.1 s each.
    EXPECT_THAT(diary, ElementsAre("begun"));
    // The two long steps came to 0.2 s, and the first of these makes 0.3, past the 0.25 that both
    // waits need.
    Step(3, 0.1f);
    EXPECT_THAT(diary, ElementsAre("begun", "waited"));
    EXPECT_FALSE(owner);
}

TEST_F(SceneTest, CopyRemapsReferencesInsideItAndKeepsThoseOutside)
{
    files.Put("Pair.json", R"({"components": {"Pointer": {"targets": ["Inner"]}}, "children": [{"name": "Inner"}]})");
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& live = Instantiate(*LoadAsset<Template>("Pair"));
    // The template's own target lies inside the object, and this one lies outside it. In a copy
    // the first must lead to the copy's child and the second to the same outside object.
    live.Get<Pointer>()->targets.emplace_back(outside);

    const SceneObject& copy = Instantiate(live);
    EXPECT_THAT(copy.Get<Pointer>()->targets, ElementsAre(Handle(copy.Child(0)), Handle(outside)));
    // Copying must not redirect the handles of the original.
    EXPECT_EQ(live.Get<Pointer>()->targets[0].Get(), &live.Child(0));
}

TEST_F(SceneTest, ParentingCanKeepTheWorldPlacement)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({4, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetLocalPosition({4, 2, 0});

    // The child is (0, 2) away from the parent. Undoing the quarter turn gives (2, 0), and undoing
    // the scale of 2 gives the local position (1, 0). Its world turn and size stay as they were,
    // so its own point (1, 0) is still at (5, 2).
    child.SetParent(&parent, Keep::WorldPlacement);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(Distance(child.TransformPoint({1, 0, 0}), Vec3(5, 2, 0)), 1e-5f);

    // From now on the child follows: the parent goes 4 to the left, which takes the child from (4,
    // 2) to (0, 2).
    parent.SetLocalPosition({});
    EXPECT_LT(Distance(child.Position(), Vec3(0, 2, 0)), 1e-5f);
    // A parent cannot go under its own child, as that would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

} // namespace
} // namespace Keepstone
