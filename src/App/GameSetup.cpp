#include "App/GameSetup.h"

#include "Art/EnemyAnimationLibrary.h"
#include "Engine/Runtime.h"
#include "Game/Enemies/RerovivavAnimation.h"
#include "Game/Run/GameBootstrap.h"

namespace Keepstone
{

namespace
{

void SetUpRules(Runtime& runtime)
{
    GameBootstrap::RegisterComponents();
    runtime.BeforeFirstScene.Listen(EnemyAnimationLibrary::ResetCache);
    runtime.BeforeFirstScene.Listen(RerovivavAnimation::ResetCache);
    runtime.AfterFirstScene.Listen(GameBootstrap::AutoStart);
}

} // namespace

void SetUpGame(Runtime& runtime, [[maybe_unused]] const GameParts& parts)
{
    SetUpRules(runtime);
}

} // namespace Keepstone
