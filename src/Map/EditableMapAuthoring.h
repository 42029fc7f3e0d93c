/// The tile-painted map: its grid, its layers of tiles, and the roots of its free-standing props and landmarks.
/// Any of the references may be missing; TryValidate says whether they make a complete map.
#pragma once

#include "Core/Data/Validation.h"
#include "Engine/Scene/Component.h"

namespace Keepstone
{

class Grid;
class Tilemap;

/// How the collision layer is declared to block. Nothing in the game moves by physics, so these only describe it.
struct MapCollisionSetup
{
    bool tilemapCollider = false;
    bool compositeCollider = false;
    bool staticBody = false;

    void Describe(Fields& fields);
};

struct MapLayers
{
    Handle<SceneObject> referenceOnlyRoot; ///< Artwork to paint over, hidden in the game.
    Handle<Grid> backgroundGrid;
    Handle<Tilemap> groundTilemap; ///< A slot needs a tile here,
    Handle<Tilemap> roadTilemap;   ///< and none here or on the collision layer.
    Handle<Tilemap> groundDecorTilemap;
    Handle<Tilemap> propsBackTilemap;
    Handle<Tilemap> propsTilemap;
    Handle<Tilemap> propsFrontTilemap;
    Handle<Tilemap> collisionTilemap;
    Handle<SceneObject> propsRoot;
    Handle<SceneObject> landmarksRoot;
};

class EditableMapAuthoring final : public Component
{
public:
    static constexpr float RequiredCellSize = 2.0f;

    MapCollisionSetup collisionSetup;

    SceneObject* ReferenceOnlyRoot() const;
    Grid* BackgroundGrid() const;
    Grid* VisualGrid() const { return BackgroundGrid(); }
    Tilemap* GroundTilemap() const;
    Tilemap* RoadTilemap() const;
    Tilemap* GroundDecorTilemap() const;
    Tilemap* PropsBackTilemap() const;
    Tilemap* PropsTilemap() const;
    Tilemap* PropsMainTilemap() const { return PropsTilemap(); }
    Tilemap* PropsFrontTilemap() const;
    Tilemap* CollisionTilemap() const;
    SceneObject* PropsRoot() const;
    SceneObject* LandmarksRoot() const;

    /// Replaces every reference, and hides the reference artwork.
    void Configure(const MapLayers& newLayers);
    void SetReferenceVisible(bool visible);
    Validation TryValidate() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    MapLayers layers;
};

} // namespace Keepstone
