/*
 * Gives access to the painted map's layers, checks that they are complete and keeps the reference
 * artwork hidden. The references live in one private struct, which Configure replaces as a whole
 * and Describe exposes field by field. The getters hand out plain pointers that are null for a
 * missing layer, so callers test them or rely on TryValidate. Hiding happens both in Configure and
 * in OnEnable, which covers references set either way.
 */
#include "Map/EditableMapAuthoring.h"

#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

void MapCollisionSetup::Describe(Fields& fields)
{
    fields("tilemapCollider", tilemapCollider);
    fields("compositeCollider", compositeCollider);
    fields("staticBody", staticBody);
}

SceneObject* EditableMapAuthoring::ReferenceOnlyRoot() const
{
    return layers.referenceOnlyRoot.Get();
}

Grid* EditableMapAuthoring::BackgroundGrid() const
{
    return layers.backgroundGrid.Get();
}

Tilemap* EditableMapAuthoring::GroundTilemap() const
{
    return layers.groundTilemap.Get();
}

Tilemap* EditableMapAuthoring::RoadTilemap() const
{
    return layers.roadTilemap.Get();
}

Tilemap* EditableMapAuthoring::GroundDecorTilemap() const
{
    return layers.groundDecorTilemap.Get();
}

Tilemap* EditableMapAuthoring::PropsBackTilemap() const
{
    return layers.propsBackTilemap.Get();
}

Tilemap* EditableMapAuthoring::PropsTilemap() const
{
    return layers.propsTilemap.Get();
}

Tilemap* EditableMapAuthoring::PropsFrontTilemap() const
{
    return layers.propsFrontTilemap.Get();
}

Tilemap* EditableMapAuthoring::CollisionTilemap() const
{
    return layers.collisionTilemap.Get();
}

SceneObject* EditableMapAuthoring::PropsRoot() const
{
    return layers.propsRoot.Get();
}

SceneObject* EditableMapAuthoring::LandmarksRoot() const
{
    return layers.landmarksRoot.Get();
}

void EditableMapAuthoring::Configure(const MapLayers& newLayers)
{
    // The new layers must be in place before hiding, since SetReferenceVisible acts on the root
    // they hold. The root of the replaced layers is not touched.
    layers = newLayers;
    SetReferenceVisible(false);
}

void EditableMapAuthoring::SetReferenceVisible(bool visible)
{
    // The reference artwork is optional: without it this does nothing, and TryValidate does not
    // ask for it.
    if (layers.referenceOnlyRoot)
        layers.referenceOnlyRoot->SetActive(visible);
}

Validation EditableMapAuthoring::TryValidate() const
{
    // Reports only the first problem found. The order matters: the presence checks come before the
    // lines below that dereference the collision layer and the grid.
    if (!layers.backgroundGrid)
        return Validation::Invalid("BackgroundGrid is required.");
    if (!layers.groundTilemap || !layers.roadTilemap || !layers.groundDecorTilemap || !layers.propsBackTilemap ||
        !layers.propsTilemap || !layers.propsFrontTilemap || !layers.collisionTilemap)
        return Validation::Invalid("Ground, Road, Decor, Props Back/Main/Front and Collision Tilemaps are required.");
    if (!layers.propsRoot || !layers.landmarksRoot)
        return Validation::Invalid("Independent Props and Landmarks roots are required.");

    const bool blocks = collisionSetup.tilemapCollider && collisionSetup.compositeCollider && collisionSetup.staticBody;
    // An enabled collision layer fails even with all three flags set, because its tiles serve as
    // data and must not be drawn.
    if (layers.collisionTilemap->IsEnabled() || !blocks)
    {
        return Validation::Invalid(
            "CollisionTilemap must have a hidden renderer, Tilemap/Composite colliders and a Static Rigidbody2D.");
    }

    const Vec2 cellSize = layers.backgroundGrid->cellSize;
    // Compared with a tolerance, so rounding in a stored size does not reject the map.
    if (!Approximately(cellSize.x, RequiredCellSize) || !Approximately(cellSize.y, RequiredCellSize))
        return Validation::Invalid("BackgroundGrid cell size must be 2 x 2 world units.");
    return Validation::Valid();
}

void EditableMapAuthoring::Describe(Fields& fields)
{
    // The layers are listed without a group of their own, as if they were direct fields of the
    // component, while collisionSetup is passed as one field.
    fields("referenceOnlyRoot", layers.referenceOnlyRoot);
    fields("backgroundGrid", layers.backgroundGrid);
    fields("groundTilemap", layers.groundTilemap);
    fields("roadTilemap", layers.roadTilemap);
    fields("groundDecorTilemap", layers.groundDecorTilemap);
    fields("propsBackTilemap", layers.propsBackTilemap);
    fields("propsTilemap", layers.propsTilemap);
    fields("propsFrontTilemap", layers.propsFrontTilemap);
    fields("collisionTilemap", layers.collisionTilemap);
    fields("propsRoot", layers.propsRoot);
    fields("landmarksRoot", layers.landmarksRoot);
    fields("collisionSetup", collisionSetup);
}

void EditableMapAuthoring::OnEnable()
{
    SetReferenceVisible(false);
}

} // namespace Keepstone
