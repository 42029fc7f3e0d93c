// The sounds of buttons. However often a button is bound, it plays its cue once a click.
#pragma once

namespace Keepstone
{

class ButtonWidget;

namespace VelmoorUiFeedback
{

void Click();
void Card();

void BindClick(ButtonWidget& button);

/// The card cue replaces the click cue.
void BindCard(ButtonWidget& button);

} // namespace VelmoorUiFeedback
} // namespace Keepstone
