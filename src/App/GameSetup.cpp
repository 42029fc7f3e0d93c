#include "App/GameSetup.h"

#include "Engine/Runtime.h"

namespace Keepstone
{

void SetUpGame([[maybe_unused]] Runtime& runtime, [[maybe_unused]] const GameParts& parts) {}

} // namespace Keepstone
