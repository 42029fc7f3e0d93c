/*
 * Registers the component types by name, and creates a GameManager for a loaded scene that has
 * none and isn't on the list of scenes without a run.
 */
#include "Game/Run/GameBootstrap.h"

#include "Core/ScenePaths.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/World.h"
#include "Game/Camera/BoundedMapCamera2D.h"
#include "Game/Run/GameManager.h"
#include "Map/EditableMapAuthoring.h"
#include "Map/SceneMapLayout.h"
#include "Map/TowerSlot.h"
#include "Map/YSortRenderer.h"

namespace Keepstone::GameBootstrap
{

namespace
{

// Compared with the whole scene path, so a listed scene that is moved or renamed must be changed
// here too, or it will be given a run.
constexpr std::string_view ScenesWithoutARun[] = {
    MainMenuScene,
    "Assets/Scenes/Preview/GoblinWalkPreview",
    "Assets/Scenes/UIAssemblyReview",
};

} // namespace

void RegisterComponents()
{
    RegisterComponent<BoundedMapCamera2D>("BoundedMapCamera2D");
    RegisterComponent<EditableMapAuthoring>("EditableMapAuthoring");
    RegisterComponent<GameManager>("GameManager");
    RegisterComponent<SceneMapLayout>("SceneMapLayout");
    RegisterComponent<TowerSlot>("TowerSlot");
    RegisterComponent<YSortRenderer>("YSortRenderer");
}

void AutoStart()
{
    if (std::ranges::count(ScenesWithoutARun, World::Get().ScenePath()) == 0 && GameManager::Instance() == nullptr)
        SceneObject::Create("Keepstone").Add<GameManager>();
}

} // namespace Keepstone::GameBootstrap
