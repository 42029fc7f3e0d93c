/*
 * Covers the widget with a grid of tiles, row by row; the last row and column are cut to what
 * remains of the rect.
 */
#include "UI/Kit/VelmoorSentrelPaperGraphic.h"

namespace Keepstone
{

void VelmoorSentrelPaperGraphic::FillMesh(WidgetMesh& mesh)
{
    const Rect& area = PixelAdjustedRect();
    if (!IsSourceSupported() || area.IsEmpty())
        return;

    const Rect& region = SourceRegionPixels();
    const Span areaX{area.x, area.width};
    const Span areaY{area.y, area.height};
    const Span regionX{region.x, region.width};
    const Span regionY{region.y, region.height};
    const double columns = TileCount(areaX, regionX);
    const double rows = TileCount(areaY, regionY);
    // At the default scale a rect of 500 by 300 units needs 3 * 2 = 6 quads. A count that is not a
    // number fails the test too.
    if (!(columns > 0.0 && rows > 0.0 && columns * rows <= MaxQuads))
        return;

    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
            AddTile(mesh, TileAt(column, areaX, regionX, true), TileAt(row, areaY, regionY, true));
    }
}

} // namespace Keepstone
