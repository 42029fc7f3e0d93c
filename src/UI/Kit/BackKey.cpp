/*
 * Asks for the back key in three steps, each built on the one before, so on Android neither press
 * check reports true, even if Escape arrives as input.
 */
#include "UI/Kit/BackKey.h"

#include "Engine/Base/Platform.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone::BackKey
{

bool HandlesSystemBack()
{
    return Platform::Get().Kind() == PlatformKind::Android;
}

bool WasPressed()
{
    return Input::Get().WasPressed(Key::Escape) && !HandlesSystemBack();
}

bool WasPressedFor(const SceneObject& object)
{
    return WasPressed() && object.GetInParents<BackKeyOwner>() == nullptr;
}

} // namespace Keepstone::BackKey
