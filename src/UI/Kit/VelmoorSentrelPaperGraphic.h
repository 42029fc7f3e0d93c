// Fills its rect with paper. Every other row and column of tiles is mirrored, so that the seams match.
#pragma once

#include "UI/Kit/TiledSpriteGraphic.h"

namespace Keepstone
{

class VelmoorSentrelPaperGraphic final : public TiledSpriteGraphic
{
public:
    VelmoorSentrelPaperGraphic() : TiledSpriteGraphic({258.0f, 80.0f, 384.0f, 384.0f}) {}

    /// In canvas units.
    Vec2 TileSize() const { return SourceRegionPixels().Size() / SourcePixelsPerUnit(); }

private:
    void FillMesh(WidgetMesh& mesh) override;
};

} // namespace Keepstone
