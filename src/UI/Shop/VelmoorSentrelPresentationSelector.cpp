/*
 * Stores the chosen index and applies it to views and markers alike, so that both lists agree.
 */
#include "UI/Shop/VelmoorSentrelPresentationSelector.h"

#include "Engine/Resources/Fields.h"

namespace Keepstone
{

void VelmoorSentrelPresentationSelector::Show(int index)
{
    // With three views, -1 to 2 are accepted. The signed size matters, as -1 against an unsigned
    // one would compare as huge.
    if (index < -1 || index >= std::ssize(Views))
        return;
    SelectedIndex = index;
    ShowOnlySelected(Views);
    ShowOnlySelected(SelectedStates);
}

void VelmoorSentrelPresentationSelector::ShowOnlySelected(const std::vector<Handle<SceneObject>>& objects) const
{
    int index = 0;
    for (const Handle<SceneObject>& object : objects)
    {
        // Empty entries are skipped but still counted, which keeps both lists in step. The
        // selector's own object is left alone, since switching it off would disable the selector
        // too.
        if (object && object.Get() != &Object())
            object->SetActive(index == SelectedIndex);
        ++index;
    }
}

void VelmoorSentrelPresentationSelector::Describe(Fields& fields)
{
    fields("Views", Views);
    fields("SelectedStates", SelectedStates);
    fields("SelectedIndex", SelectedIndex);
}

} // namespace Keepstone
