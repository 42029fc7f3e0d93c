// Shows one of several authored views, together with the marker that says which one is chosen.
#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

class VelmoorSentrelPresentationSelector final : public Component
{
public:
    std::vector<Handle<SceneObject>> Views;
    std::vector<Handle<SceneObject>> SelectedStates; ///< Parallel to the views.
    int SelectedIndex = 0;

    /// -1 hides every view and marker. Any other index without a view is ignored.
    void Show(int index);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Show(SelectedIndex); }
    void ShowOnlySelected(const std::vector<Handle<SceneObject>>& objects) const;
};

} // namespace Keepstone
