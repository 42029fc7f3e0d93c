// A filled rectangle with rounded corners and a rim that fades over one screen pixel. It needs no texture.
#pragma once

#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

class HudRoundedRectGraphic final : public WidgetGraphic
{
public:
    /// In canvas units, and never negative. It is drawn as at most half the shorter side.
    float Radius() const { return radius; }
    void SetRadius(float value);

    /// Leaving sides square lets a row of segments read as one bar.
    bool RoundLeft() const { return roundLeft; }
    bool RoundRight() const { return roundRight; }
    void SetRoundLeft(bool round) { Change(roundLeft, round); }
    void SetRoundRight(bool round) { Change(roundRight, round); }

    void Describe(Fields& fields) override;

private:
    void FillMesh(WidgetMesh& mesh) override;

    float radius = 10.0f;
    bool roundLeft = true;
    bool roundRight = true;
};

} // namespace Keepstone
