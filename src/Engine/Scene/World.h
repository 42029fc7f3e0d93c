// All live scene objects, the scene they belong to, and the two things that wait for the end of a frame:
// destruction and scene changes.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Service.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Keepstone
{

class World : public Service<World>
{
public:
    World();
    ~World();

    /// Raised with the scene's path, after its creation steps and before its starts.
    Event<const std::string&> SceneLoaded;

    /// The object whose children are the roots.
    SceneObject& Container() const { return *container; }

    template <typename T>
    T* FindFirst(Search search = Search::ActiveOnly) const
    {
        return container->GetInChildren<T>(search);
    }

    template <typename T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const
    {
        return container->GetAllInChildren<T>(search);
    }

    /// Empty before the first scene.
    const std::string& ScenePath() const { return scenePath; }

    /// The last part of the path.
    std::string_view SceneName() const { return std::string_view(scenePath).substr(scenePath.rfind('/') + 1); }

    static bool CanLoadScene(std::string_view path);

    /// Replaces the scene at the end of this frame. A scene that cannot be loaded logs an error and changes nothing.
    void LoadScene(std::string_view path) { request = {std::string(path), 0}; }

    /// Lets one more frame draw first.
    void LoadSceneAsync(std::string_view path) { request = {std::string(path), 1}; }
    void ReloadScene() { LoadScene(scenePath); }

    /// Replaces the scene at once, so never from inside a frame. False when it cannot be loaded.
    bool ChangeSceneNow(std::string path);

    // For the frame loop and the objects themselves.

    void QueueDestruction(SceneObject& object) { doomedObjects.emplace_back(object); }
    void QueueDestruction(Component& component) { doomedComponents.emplace_back(component); }
    void QueueDestruction(SceneObject& object, float afterScaledSeconds);
    void EndFrame();

    /// Destroys every object, those kept across scenes too.
    void Clear();

private:
    struct SceneRequest
    {
        std::string path;
        int framesToWait = 0;
    };

    struct TimedDestruction
    {
        Handle<SceneObject> object;
        double time;
    };

    void DestroyRoots(bool keptOnesToo);
    void DestroyQueued();
    std::vector<Component*> CollectDoomed() const;

    std::unique_ptr<SceneObject> container;
    std::string scenePath;
    std::optional<SceneRequest> request;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<TimedDestruction> timedDestructions;
};

} // namespace Keepstone
