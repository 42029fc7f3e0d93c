/*
 * Plays two button cues and binds them to buttons. A listener is removed before it is added, so
 * binding the same way twice leaves one.
 */
#include "UI/Kit/VelmoorUiFeedback.h"

#include "Engine/Widgets/ButtonWidget.h"
#include "Game/Presentation/UiCues.h"

namespace Keepstone::VelmoorUiFeedback
{

void Click()
{
    PlayUiCue(VelmoorUiSound::Click);
}

void Card()
{
    PlayUiCue(VelmoorUiSound::Card);
}

void BindClick(ButtonWidget& button)
{
    button.RemoveListener(Click);
    button.AddListener(Click);
}

void BindCard(ButtonWidget& button)
{
    button.RemoveListener(Click);
    button.RemoveListener(Card);
    button.AddListener(Card);
}

} // namespace Keepstone::VelmoorUiFeedback
